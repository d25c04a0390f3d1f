// The engine describes every type with one 32-bit word, and so does the helper when it talks to the engine:
//
//     bits 28-31  rank, signed: 0 scalar, 1..7 fixed-size array, -1..-7 dynamic array, -8 dynamic of any dimensions
//     bits 20-27  kind
//     bits  0-19  detail: which number, a fixed string's length, a type's index in the helper's table
//
// The types that the engine has too keep the engine's codes. Every other .NET type gets the next index of its helper's
// table the first time the engine sees it; System.Type, System.Exception and System.TimeSpan always have 1, 2 and 3.
using System;
using System.Collections.Generic;

namespace Orvalex.Basic
{
    public static class TypeCodes
    {
        public const int OV_KINDSHIFT = 20;
        public const int OV_DIMSHIFT = 28;
        public const int OV_MAXDIM = 7;
        public const int OV_UNKDIM = -8;
        public const int OV_VALUEDESC = 0x0FFFFFFF;
        public const int OV_TYPEDESC = 0xFFFFF;

        public const int OV_NUM = 0x100000;
        public const int OV_STR = 0x200000;
        public const int OV_VARIANT = 0x1F00000;
        public const int OV_ENUMTYPE = 0x4100000;
        public const int OV_FIXEDSTR = 0x4200000;
        public const int OV_RECDEFTYPE = 0x4800000;
        public const int OV_OBJECT = 0x5F00000;
        public const int OV_NETENUMTYPE = 0x8100000;
        public const int OV_NETRECTYPE = 0x8800000;
        public const int OV_NETOBJTYPE = 0x9000000;
        public const int OV_NETDELEGATETYPE = 0xB000000;
        public const int OV_BOX = 0xBB00000;

        public const int OV_BOOL = 0x100000;
        public const int OV_INT8 = 0x100002;
        public const int OV_UINT8 = 0x100003;
        public const int OV_INT16 = 0x100004;
        public const int OV_UINT16 = 0x100005;
        public const int OV_INT32 = 0x100008;
        public const int OV_UINT32 = 0x100009;
        public const int OV_INT64 = 0x100010;
        public const int OV_UINT64 = 0x100011;
        public const int OV_SNG = 0x100020;
        public const int OV_DBL = 0x100040;
        public const int OV_CUR = 0x100080;
        public const int OV_DAT = 0x100100;
        public const int OV_DEC = 0x100200;
        public const int OV_CHAR = 0x4200001;
        public const int OV_NETTYPE = 0x9000001;
        public const int OV_NETEXCEPTION = 0x9000002;
        public const int OV_NETTIMESPAN = 0x8800003;

        // The engine's words for "no type", Null and the dialect's aliases of Integer and Long.
        const int kEmpty = 0;
        const int kNull = 1;
        const int kKindMask = 0x0FF00000;

        static readonly Type[] builtIn = {
            typeof(bool), typeof(sbyte), typeof(byte), typeof(short), typeof(ushort), typeof(int), typeof(uint),
            typeof(long), typeof(ulong), typeof(float), typeof(double), typeof(DateTime), typeof(decimal),
            typeof(string), typeof(char), typeof(object)
        };
        static readonly int[] builtInCodes = {
            OV_BOOL, OV_INT8, OV_UINT8, OV_INT16, OV_UINT16, OV_INT32, OV_UINT32, OV_INT64, OV_UINT64, OV_SNG, OV_DBL,
            OV_DAT, OV_DEC, OV_STR, OV_CHAR, OV_BOX
        };

        public static int Element(int code) { return code & OV_VALUEDESC; }
        public static int Rank(int code) { return code >> OV_DIMSHIFT; }
        public static int Kind(int code) { return code & kKindMask; }
        public static int WithRank(int code, int rank) { return (rank << OV_DIMSHIFT) | (code & OV_VALUEDESC); }

        // The code of one of the types that the engine has too; 0 for any other.
        public static int BuiltInCode(Type type)
        {
            int index = Array.IndexOf(builtIn, type);
            return index < 0 ? 0 : builtInCodes[index];
        }

        // Null for a code that is none of the engine's own.
        public static Type BuiltInType(int element)
        {
            int index = Array.IndexOf(builtInCodes, element);
            if (index >= 0) return builtIn[index];
            switch (element) {
            case kEmpty:
            case OV_VARIANT:
            case OV_OBJECT: return typeof(object);
            case kNull: return typeof(DBNull);
            case OV_CUR: return typeof(decimal);
            }
            // The dialect's Integer and Long, which the engine resolves before it asks, but a host may not.
            if (element == 0x100014) return typeof(int);
            if (element == 0x100016) return typeof(long);
            if (Kind(element) == OV_STR || Kind(element) == OV_FIXEDSTR) return typeof(string);
            if (Kind(element) == OV_ENUMTYPE) return typeof(int);
            return null;
        }
    }

    // The types that one helper has numbered. Codes stay valid for the helper's life.
    public sealed class TypeTable
    {
        readonly List<Type> types = new List<Type>();
        readonly Dictionary<Type, int> indexes = new Dictionary<Type, int>();

        public TypeTable()
        {
            types.Add(null);
            Add(typeof(Type));
            Add(typeof(Exception));
            Add(typeof(TimeSpan));
        }

        int Add(Type type)
        {
            int index;
            if (indexes.TryGetValue(type, out index)) return index;
            index = types.Count;
            if (index > TypeCodes.OV_TYPEDESC) throw new InvalidOperationException("Too many .NET types are in use.");
            types.Add(type);
            indexes[type] = index;
            return index;
        }

        static int KindOf(Type type)
        {
            if (type.IsEnum) return TypeCodes.OV_NETENUMTYPE;
            if (typeof(Delegate).IsAssignableFrom(type) && type != typeof(Delegate) && type != typeof(MulticastDelegate))
                return TypeCodes.OV_NETDELEGATETYPE;
            if (type.IsValueType) return TypeCodes.OV_NETRECTYPE;
            return TypeCodes.OV_NETOBJTYPE;
        }

        // A .NET array is a dynamic array of the engine.
        public int CodeOf(Type type)
        {
            if (type == null) return TypeCodes.OV_BOX;
            if (type.IsByRef) type = type.GetElementType();
            if (type.IsArray) {
                int rank = type.GetArrayRank();
                return TypeCodes.WithRank(CodeOf(type.GetElementType()), rank > TypeCodes.OV_MAXDIM ? TypeCodes.OV_UNKDIM : -rank);
            }
            int code = TypeCodes.BuiltInCode(type);
            if (code != 0) return code;
            return KindOf(type) | Add(type);
        }

        // Null for a code that names no type.
        public Type TypeOf(int code)
        {
            Type element = ElementTypeOf(TypeCodes.Element(code));
            int rank = TypeCodes.Rank(code);
            if (element == null || rank == 0) return element;
            int dimensions = rank == TypeCodes.OV_UNKDIM ? 1 : Math.Abs(rank);
            return dimensions == 1 ? element.MakeArrayType() : element.MakeArrayType(dimensions);
        }

        Type ElementTypeOf(int element)
        {
            Type builtIn = TypeCodes.BuiltInType(element);
            if (builtIn != null) return builtIn;
            int kind = TypeCodes.Kind(element);
            if (kind != TypeCodes.OV_NETENUMTYPE && kind != TypeCodes.OV_NETRECTYPE && kind != TypeCodes.OV_NETOBJTYPE &&
                kind != TypeCodes.OV_NETDELEGATETYPE)
                return null;
            int index = element & TypeCodes.OV_TYPEDESC;
            return index > 0 && index < types.Count ? types[index] : null;
        }

        public Type RequireType(int code)
        {
            Type type = TypeOf(code);
            if (type == null) throw new TypeLoadException("The type code 0x" + code.ToString("X8") + " names no .NET type.");
            return type;
        }
    }
}
