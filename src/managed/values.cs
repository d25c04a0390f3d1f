// The forms in which values cross to the engine. Numbers, texts, dates and Booleans travel in VARIANTs; a Char as a
// text of one character; whatever has an identity or no VARIANT type of its own travels in a box.
using System;
using System.Reflection;
using System.Runtime.InteropServices;

namespace Orvalex.Basic
{
    public static class Values
    {
        // In place of a null object, which would arrive as Empty: Nothing is a null IDispatch.
        public static readonly object Nothing = new DispatchWrapper(null);

        public static bool IsSimple(object value)
        {
            return value == null || value is string || value is char || value is bool || value is DateTime ||
                   value is DBNull || value is Missing || Conversions.IsNumber(value);
        }

        public static object ToVariant(object value)
        {
            if (value == null) return Nothing;
            if (value is char) return value.ToString();
            if (value is Enum) return Convert.ChangeType(value, Enum.GetUnderlyingType(value.GetType()));
            if (IsSimple(value) || Naming.IsComObject(value)) return value;
            Array array = value as Array;
            if (array != null) return ArrayToVariant(array);
            return new NetBox(value);
        }

        // An element of an array, which keeps its identity when it has one.
        public static object ElementToVariant(object value)
        {
            return value is Array ? new NetBox(value) : ToVariant(value);
        }

        static object ArrayToVariant(Array array)
        {
            Type element = array.GetType().GetElementType();
            if (element != typeof(char) && element != typeof(object) && !element.IsEnum &&
                (element == typeof(string) || element == typeof(bool) || element == typeof(DateTime) || Conversions.IsNumeric(element)))
                return array;
            Array made = Array.CreateInstance(element == typeof(char) ? typeof(string) : typeof(object), Lengths(array), LowerBounds(array));
            ForEachIndex(array, delegate(int[] at) { made.SetValue(ElementToVariant(array.GetValue(at)), at); });
            return made;
        }

        public static int[] Lengths(Array array)
        {
            int[] lengths = new int[array.Rank];
            for (int dimension = 0; dimension < array.Rank; ++dimension) lengths[dimension] = array.GetLength(dimension);
            return lengths;
        }

        public static int[] LowerBounds(Array array)
        {
            int[] bounds = new int[array.Rank];
            for (int dimension = 0; dimension < array.Rank; ++dimension) bounds[dimension] = array.GetLowerBound(dimension);
            return bounds;
        }

        public delegate void IndexAction(int[] at);

        public static void ForEachIndex(Array array, IndexAction action)
        {
            if (array.Length == 0) return;
            int[] at = LowerBounds(array);
            for (int count = 0; count < array.Length; ++count) {
                action(at);
                for (int dimension = array.Rank - 1; dimension >= 0; --dimension) {
                    if (++at[dimension] <= array.GetUpperBound(dimension)) break;
                    at[dimension] = array.GetLowerBound(dimension);
                }
            }
        }

        // What a box holds for a value from the engine.
        public static object FromVariant(object value)
        {
            NetBox box = value as NetBox;
            if (box != null) return box.Value;
            DispatchWrapper wrapper = value as DispatchWrapper;
            if (wrapper != null) return FromVariant(wrapper.WrappedObject);
            object[] items = value as object[];
            if (items != null) {
                for (int index = 0; index < items.Length; ++index) items[index] = FromVariant(items[index]);
                return items;
            }
            Array array = value as Array;
            if (array != null && array.GetType().GetElementType() == typeof(object))
                ForEachIndex(array, delegate(int[] at) { array.SetValue(FromVariant(array.GetValue(at)), at); });
            return value;
        }

        // A copy for another variable: a Structure is copied, anything else is shared.
        public static object Copied(object value)
        {
            return value != null && value.GetType().IsValueType ? System.Runtime.CompilerServices.RuntimeHelpers.GetObjectValue(value) : value;
        }
    }
}
