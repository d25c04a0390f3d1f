// Conversions by the rules of the .NET dialect, which converts more freely than the runtime does: texts become numbers,
// numbers texts, and True is -1. Each method throws when the value does not allow it.
using System;
using System.Globalization;

namespace Orvalex.Basic
{
    public static class Conversions
    {
        static CultureInfo Culture { get { return CultureInfo.CurrentCulture; } }

        public static bool IsNumeric(Type type)
        {
            switch (Type.GetTypeCode(type)) {
            case TypeCode.Boolean: case TypeCode.SByte: case TypeCode.Byte: case TypeCode.Int16: case TypeCode.UInt16:
            case TypeCode.Int32: case TypeCode.UInt32: case TypeCode.Int64: case TypeCode.UInt64: case TypeCode.Single:
            case TypeCode.Double: case TypeCode.Decimal: return !type.IsEnum;
            default: return false;
            }
        }

        public static bool IsNumber(object value) { return value != null && (IsNumeric(value.GetType()) || value is Enum); }

        // As TypeOf ... Is. A Char comes from the engine as a text of one character.
        public static bool IsInstance(object value, Type type)
        {
            if (value == null) return false;
            if (type == typeof(char)) return value is char || (value is string && ((string)value).Length == 1);
            if (type == typeof(object)) return true;
            return type.IsInstanceOfType(value);
        }

        public static object DefaultOf(Type type)
        {
            return type.IsValueType && type != typeof(void) ? Activator.CreateInstance(type) : null;
        }

        // As DirectCast: no conversion, only a check.
        public static object Direct(object value, Type type)
        {
            if (value == null) return DefaultOf(type);
            if (IsInstance(value, type)) return type == typeof(char) ? (object)ToChar(value) : value;
            throw Mismatch(value, type);
        }

        public static InvalidCastException Mismatch(object value, Type type)
        {
            return new InvalidCastException("Conversion from type '" + Naming.BasicName(value) + "' to type '" +
                                            Naming.BasicName(type) + "' is not valid.");
        }

        // As CType.
        public static object To(object value, Type type)
        {
            if (type == typeof(object) || type.IsByRef && type.GetElementType() == typeof(object)) return value;
            if (type.IsByRef) type = type.GetElementType();
            if (value == null) return DefaultOf(type);
            if (value.GetType() == type) return value;
            if (type.IsEnum) return Enum.ToObject(type, ToNumber(value is Enum ? Convert.ToInt64(value) : value, typeof(long)));
            if (IsNumeric(type)) return ToNumber(value, type);
            if (type == typeof(string)) return ToText(value);
            if (type == typeof(char)) return ToChar(value);
            if (type == typeof(DateTime)) return ToDate(value);
            if (IsInstance(value, type)) return value;
            if (typeof(Delegate).IsAssignableFrom(type) && value is IDelegate) return ScriptDelegates.Wrap(type, (IDelegate)value);
            if (type == typeof(char[]) && value is string) return ((string)value).ToCharArray();
            if (type.IsArray && value is Array) return ConvertArray((Array)value, type);
            if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(Nullable<>))
                return To(value, type.GetGenericArguments()[0]);
            throw Mismatch(value, type);
        }

        static Array ConvertArray(Array array, Type type)
        {
            if (array.Rank != type.GetArrayRank()) throw Mismatch(array, type);
            Type element = type.GetElementType();
            int[] lengths = new int[array.Rank];
            int[] lows = new int[array.Rank];
            for (int dimension = 0; dimension < array.Rank; ++dimension) {
                lengths[dimension] = array.GetLength(dimension);
                lows[dimension] = array.GetLowerBound(dimension);
            }
            Array made = Array.CreateInstance(element, lengths, lows);
            int[] at = (int[])lows.Clone();
            for (int count = 0; count < array.Length; ++count) {
                made.SetValue(To(array.GetValue(at), element), at);
                for (int dimension = array.Rank - 1; dimension >= 0; --dimension) {
                    if (++at[dimension] < lows[dimension] + lengths[dimension]) break;
                    at[dimension] = lows[dimension];
                }
            }
            return made;
        }

        // `type` is a number type or Boolean.
        public static object ToNumber(object value, Type type)
        {
            if (value == null) return DefaultOf(type);
            if (value is string) return ParseNumber((string)value, type);
            if (value is Enum) value = Convert.ChangeType(value, Enum.GetUnderlyingType(value.GetType()), Culture);
            if (value is bool && type != typeof(bool)) value = (bool)value ? -1 : 0;
            if (!IsNumeric(value.GetType())) throw Mismatch(value, type);
            if (type == typeof(bool)) return Convert.ToDouble(value, Culture) != 0;
            // Whole numbers are rounded to even, as the runtime does; it only needs to know of the overflow.
            try {
                if (value is float || value is double) {
                    double number = Convert.ToDouble(value, Culture);
                    if (IsWhole(type)) number = Math.Round(number, MidpointRounding.ToEven);
                    if (IsWhole(type) && (double.IsNaN(number) || double.IsInfinity(number))) throw new OverflowException();
                    return Convert.ChangeType(number, type, Culture);
                }
                return Convert.ChangeType(value, type, Culture);
            } catch (OverflowException) {
                throw new OverflowException("Arithmetic operation resulted in an overflow.");
            }
        }

        public static bool IsWhole(Type type)
        {
            switch (Type.GetTypeCode(type)) {
            case TypeCode.SByte: case TypeCode.Byte: case TypeCode.Int16: case TypeCode.UInt16: case TypeCode.Int32:
            case TypeCode.UInt32: case TypeCode.Int64: case TypeCode.UInt64: return true;
            default: return false;
            }
        }

        // "&H" and "&O" prefixes, True and False, and whatever the locale reads as a number.
        static object ParseNumber(string text, Type type)
        {
            string trimmed = text.Trim();
            if (type == typeof(bool)) {
                if (string.Compare(trimmed, "True", StringComparison.OrdinalIgnoreCase) == 0) return true;
                if (string.Compare(trimmed, "False", StringComparison.OrdinalIgnoreCase) == 0) return false;
            }
            double number;
            long whole;
            if (trimmed.Length > 2 && trimmed[0] == '&' && (trimmed[1] == 'H' || trimmed[1] == 'h') &&
                long.TryParse(trimmed.Substring(2), NumberStyles.AllowHexSpecifier, CultureInfo.InvariantCulture, out whole)) {
                return ToNumber(whole, type);
            }
            if (type == typeof(decimal)) {
                decimal exact;
                if (decimal.TryParse(trimmed, NumberStyles.Any, Culture, out exact)) return exact;
            } else if (IsWhole(type) && long.TryParse(trimmed, NumberStyles.Integer, Culture, out whole)) {
                return ToNumber(whole, type);
            }
            if (!double.TryParse(trimmed, NumberStyles.Any, Culture, out number))
                throw new InvalidCastException("Conversion from string \"" + text + "\" to type '" + Naming.BasicName(type) +
                                               "' is not valid.");
            return ToNumber(number, type);
        }

        // What the text of a number is read as when the operator decides: Double, or Boolean beside a Boolean.
        public static bool TryParseDouble(string text, out double number)
        {
            string trimmed = text.Trim();
            long whole;
            if (trimmed.Length > 2 && trimmed[0] == '&' && (trimmed[1] == 'H' || trimmed[1] == 'h') &&
                long.TryParse(trimmed.Substring(2), NumberStyles.AllowHexSpecifier, CultureInfo.InvariantCulture, out whole)) {
                number = whole;
                return true;
            }
            return double.TryParse(trimmed, NumberStyles.Any, Culture, out number);
        }

        public static string ToText(object value)
        {
            if (value == null) return "";
            string text = value as string;
            if (text != null) return text;
            if (value is char) return value.ToString();
            if (value is bool) return (bool)value ? "True" : "False";
            if (value is DateTime) return DateText((DateTime)value);
            if (value is Enum) return Convert.ToInt64(value).ToString(Culture);
            if (value is double) return ((double)value).ToString("G15", Culture);
            if (value is float) return ((float)value).ToString("G7", Culture);
            if (IsNumber(value)) return Convert.ToString(value, Culture);
            char[] characters = value as char[];
            if (characters != null) return new string(characters);
            throw Mismatch(value, typeof(string));
        }

        // A date alone, a time alone or both, as the dialect writes them.
        public static string DateText(DateTime date)
        {
            DateTimeFormatInfo format = Culture.DateTimeFormat;
            if (date.TimeOfDay.Ticks == 0) return date.ToString(format.ShortDatePattern, Culture);
            if (date.Date == DateTime.MinValue.Date) return date.ToString(format.LongTimePattern, Culture);
            return date.ToString(format.ShortDatePattern + " " + format.LongTimePattern, Culture);
        }

        public static char ToChar(object value)
        {
            if (value is char) return (char)value;
            string text = value as string;
            if (value == null || text == "") return '\0';
            if (text != null) return text[0];
            throw Mismatch(value, typeof(char));
        }

        public static DateTime ToDate(object value)
        {
            if (value is DateTime) return (DateTime)value;
            string text = value as string;
            if (text != null) {
                DateTime date;
                if (DateTime.TryParse(text, Culture, DateTimeStyles.AllowWhiteSpaces | DateTimeStyles.NoCurrentDateDefault, out date))
                    return date;
            }
            throw Mismatch(value, typeof(DateTime));
        }

        public static bool ToBool(object value) { return (bool)ToNumber(value, typeof(bool)); }
        public static int ToInt32(object value) { return (int)ToNumber(value, typeof(int)); }
        public static long ToInt64(object value) { return (long)ToNumber(value, typeof(long)); }
        public static double ToDouble(object value) { return (double)ToNumber(value, typeof(double)); }
    }
}
