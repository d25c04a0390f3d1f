// The names under which the dialect shows types: Integer for System.Int32, "Integer()" for an array of them.
using System;

namespace Orvalex.Basic
{
    public static class Naming
    {
        static readonly Type[] types = {
            typeof(bool), typeof(sbyte), typeof(byte), typeof(short), typeof(ushort), typeof(int), typeof(uint),
            typeof(long), typeof(ulong), typeof(float), typeof(double), typeof(decimal), typeof(DateTime),
            typeof(string), typeof(char), typeof(object)
        };
        static readonly string[] words = {
            "Boolean", "SByte", "Byte", "Short", "UShort", "Integer", "UInteger", "Long", "ULong", "Single", "Double",
            "Decimal", "Date", "String", "Char", "Object"
        };

        // Null for a type that has no word of the language.
        public static string Word(Type type)
        {
            int index = Array.IndexOf(types, type);
            return index < 0 ? null : words[index];
        }

        // The type that a word of the language names; null for any other text.
        public static Type TypeOfWord(string word)
        {
            for (int index = 0; index < words.Length; ++index) {
                if (string.Compare(words[index], word.Trim(), StringComparison.OrdinalIgnoreCase) == 0) return types[index];
            }
            return null;
        }

        public static string BasicName(Type type)
        {
            if (type.IsArray) return BasicName(type.GetElementType()) + "(" + new string(',', type.GetArrayRank() - 1) + ")";
            string word = Word(type);
            if (word != null) return word;
            if (!type.IsGenericType) return type.Name;
            string name = type.Name;
            int tick = name.IndexOf('`');
            string text = (tick < 0 ? name : name.Substring(0, tick)) + "(Of ";
            Type[] arguments = type.GetGenericArguments();
            for (int index = 0; index < arguments.Length; ++index) text += (index > 0 ? ", " : "") + BasicName(arguments[index]);
            return text + ")";
        }

        public static string BasicName(object value)
        {
            if (value == null) return "Nothing";
            if (IsComObject(value)) return ComName(value);
            return BasicName(value.GetType());
        }

        public static string FullName(object value)
        {
            if (value == null) return "Nothing";
            if (IsComObject(value)) return ComName(value);
            return value.GetType().FullName ?? value.GetType().Name;
        }

        public static bool IsComObject(object value)
        {
            return value != null && value.GetType().IsCOMObject;
        }

        // The name of a COM object's class, as its type information gives it.
        static string ComName(object value)
        {
            try {
                string name = System.ComponentModel.TypeDescriptor.GetClassName(value);
                if (string.IsNullOrEmpty(name)) return "Object";
                return name.StartsWith("_") ? name.Substring(1) : name;
            } catch (Exception) {
                return "Object";
            }
        }
    }
}
