// Format in the .NET dialect: a .NET format string, or one of the named formats of the language.
using System;
using System.Globalization;

namespace Orvalex.Basic
{
    public static class Formatting
    {
        static readonly string[] named = {
            "General Number", "G", "Currency", "C", "Fixed", "0.00", "Standard", "#,##0.00", "Percent", "0.00%",
            "Scientific", "0.00E+00",
            "General Date", "G", "Long Date", "D", "Medium Date", "dd-MMM-yy", "Short Date", "d", "Long Time", "T",
            "Medium Time", "hh:mm tt", "Short Time", "HH:mm"
        };

        public static string Format(object value, string style)
        {
            CultureInfo culture = CultureInfo.CurrentCulture;
            if (value == null || value is DBNull) return "";
            style = style ?? "";
            string words = TruthWords(value, style);
            if (words != null) return words;
            for (int index = 0; index < named.Length; index += 2) {
                if (string.Compare(named[index], style, StringComparison.OrdinalIgnoreCase) == 0) {
                    style = named[index + 1];
                    break;
                }
            }
            if (style.Length == 0) return value is string ? (string)value : Conversions.ToText(Values.IsSimple(value) ? value : value.ToString());
            if (value is string) {
                double number;
                DateTime date;
                if (Conversions.TryParseDouble((string)value, out number)) return number.ToString(style, culture);
                if (DateTime.TryParse((string)value, culture, DateTimeStyles.None, out date)) return date.ToString(style, culture);
                return (string)value;
            }
            if (value is bool) value = (bool)value ? -1 : 0;
            IFormattable formattable = value as IFormattable;
            return formattable != null ? formattable.ToString(style, culture) : value.ToString();
        }

        // Yes/No, True/False and On/Off.
        static string TruthWords(object value, string style)
        {
            string[] pairs = { "Yes/No", "Yes", "No", "True/False", "True", "False", "On/Off", "On", "Off" };
            for (int index = 0; index < pairs.Length; index += 3) {
                if (string.Compare(pairs[index], style, StringComparison.OrdinalIgnoreCase) != 0) continue;
                bool truth = value is bool ? (bool)value : Conversions.ToDouble(value) != 0;
                return truth ? pairs[index + 1] : pairs[index + 2];
            }
            return null;
        }
    }
}
