// The operators on Object operands, whose types are known only when they run. Whole numbers widen instead of
// overflowing, Nothing counts as the other operand's zero, and a text beside a number is read as a Double.
using System;
using System.Globalization;
using System.Reflection;
using System.Text;

namespace Orvalex.Basic
{
    public enum MonadicOp
    {
        Abs, Asc, AscW, Atn, CBool, CByte, Chr, ChrW, Cos, CSByte, CShort, CUShort, CInt, CUInt, CLng, CULng, CSng, CDbl,
        CDate, CDec, CChar, CStr, Exp, Fix, Hex, Int, IsArray, IsDate, IsDBNull, IsError, IsNothing, IsNumeric,
        IsReference, LCase, Len, Log, LTrim, Neg, Not, Oct, Pos, RTrim, Sgn, Sin, Space, Sqr, Str, StrReverse,
        SystemTypeName, Tan, Trim, TypeName, UCase, Val, VarType, VbTypeName
    }

    public enum DyadicOp
    {
        Pow, Mul, Div, IDiv, Mod, Add, Sub, Shl, Shr, Lt, Le, Gt, Ge, Eq, Ne, And, AndAlso, Or, OrElse, Xor, Cat, Is,
        IsNot, Like
    }

    public enum AssignOp { Add, Sub, Mul, Div, IDiv, Pow, Shl, Shr, Cat }

    public static class Operators
    {
        public const int MonadicCount = 56;
        public const int DyadicCount = 24;
        public const int AssignCount = 9;

        static CultureInfo Culture { get { return CultureInfo.CurrentCulture; } }

        static readonly DyadicOp[] assigned = {
            DyadicOp.Add, DyadicOp.Sub, DyadicOp.Mul, DyadicOp.Div, DyadicOp.IDiv, DyadicOp.Pow, DyadicOp.Shl,
            DyadicOp.Shr, DyadicOp.Cat
        };

        public static DyadicOp OperatorOf(AssignOp op) { return assigned[(int)op]; }

        // Whole numbers from the narrowest up; Decimal, Single and Double after them.
        static readonly Type[] ladder = {
            typeof(sbyte), typeof(byte), typeof(short), typeof(ushort), typeof(int), typeof(uint), typeof(long),
            typeof(ulong), typeof(decimal), typeof(float), typeof(double)
        };

        static int Rung(Type type) { return Array.IndexOf(ladder, type); }
        static bool IsSigned(Type type) { return type == typeof(sbyte) || type == typeof(short) || type == typeof(int) || type == typeof(long); }
        static bool IsText(object value) { return value is string || value is char; }
        static bool IsTime(object value) { return value is DateTime || value is TimeSpan; }

        // The smallest signed whole type that holds both.
        static Type WholeResult(Type left, Type right)
        {
            if (IsSigned(left) == IsSigned(right)) return Rung(left) >= Rung(right) ? left : right;
            Type unsigned = IsSigned(left) ? right : left;
            Type signed = IsSigned(left) ? left : right;
            Type wider = ladder[Math.Min(Rung(unsigned) + 1, Rung(typeof(decimal)))];
            if (wider == typeof(uint)) wider = typeof(long);
            return Rung(signed) > Rung(wider) ? signed : wider;
        }

        static Type ResultType(Type left, Type right)
        {
            if (left == typeof(bool) && right == typeof(bool)) return typeof(short);
            if (left == typeof(bool)) left = typeof(sbyte);
            if (right == typeof(bool)) right = typeof(sbyte);
            if (left == typeof(double) || right == typeof(double)) return typeof(double);
            if (left == typeof(float) || right == typeof(float)) return typeof(float);
            if (left == typeof(decimal) || right == typeof(decimal)) return typeof(decimal);
            return WholeResult(left, right);
        }

        // The number that `value` stands for beside `other`.
        static object Operand(object value, object other, bool asBoolean)
        {
            if (value is Enum) return Convert.ChangeType(value, Enum.GetUnderlyingType(value.GetType()), Culture);
            if (Conversions.IsNumber(value)) return value;
            if (value == null) {
                if (other is Enum) return Conversions.DefaultOf(Enum.GetUnderlyingType(other.GetType()));
                return Conversions.IsNumber(other) ? Conversions.DefaultOf(other.GetType()) : (object)0;
            }
            if (value is string) return Conversions.ToNumber(value, asBoolean && other is bool ? typeof(bool) : typeof(double));
            throw new InvalidCastException("The operator is not defined for type '" + Naming.BasicName(value) + "'.");
        }

        // Tries the wider signed types in turn, and Decimal last.
        static object Fit(decimal value, Type type, bool widen)
        {
            if (type == typeof(decimal)) return value;
            if (Fits(value, type)) return Convert.ChangeType(value, type, Culture);
            if (!widen) throw new OverflowException("Arithmetic operation resulted in an overflow.");
            for (int rung = Rung(type) + 1; rung < Rung(typeof(decimal)); ++rung) {
                if (IsSigned(ladder[rung]) && Fits(value, ladder[rung])) return Convert.ChangeType(value, ladder[rung], Culture);
            }
            return value;
        }

        static bool Fits(decimal value, Type type)
        {
            switch (Type.GetTypeCode(type)) {
            case TypeCode.SByte: return value >= sbyte.MinValue && value <= sbyte.MaxValue;
            case TypeCode.Byte: return value >= byte.MinValue && value <= byte.MaxValue;
            case TypeCode.Int16: return value >= short.MinValue && value <= short.MaxValue;
            case TypeCode.UInt16: return value >= ushort.MinValue && value <= ushort.MaxValue;
            case TypeCode.Int32: return value >= int.MinValue && value <= int.MaxValue;
            case TypeCode.UInt32: return value >= uint.MinValue && value <= uint.MaxValue;
            case TypeCode.Int64: return value >= long.MinValue && value <= long.MaxValue;
            case TypeCode.UInt64: return value >= ulong.MinValue && value <= ulong.MaxValue;
            default: return true;
            }
        }

        static decimal Exact(object number) { return Convert.ToDecimal(number is bool ? ((bool)number ? -1 : 0) : number, Culture); }

        static object Arithmetic(DyadicOp op, object left, object right)
        {
            object first = Operand(left, right, false);
            object second = Operand(right, left, false);
            Type type = ResultType(first.GetType(), second.GetType());
            if (op == DyadicOp.Pow) return Math.Pow(Conversions.ToDouble(first), Conversions.ToDouble(second));
            if (op == DyadicOp.Div && Conversions.IsWhole(type)) type = typeof(double);
            if (op == DyadicOp.IDiv && !Conversions.IsWhole(type)) type = typeof(long);
            if (type == typeof(double) || type == typeof(float)) {
                double a = Conversions.ToDouble(first), b = Conversions.ToDouble(second);
                double result = Floating(op, a, b);
                return type == typeof(float) ? (object)(float)result : result;
            }
            decimal x = Exact(op == DyadicOp.IDiv ? Conversions.ToNumber(first, typeof(long)) : first);
            decimal y = Exact(op == DyadicOp.IDiv ? Conversions.ToNumber(second, typeof(long)) : second);
            decimal value;
            switch (op) {
            case DyadicOp.Add: value = x + y; break;
            case DyadicOp.Sub: value = x - y; break;
            case DyadicOp.Mul: value = x * y; break;
            case DyadicOp.Div:
                if (y == 0) throw new DivideByZeroException();
                value = x / y;
                break;
            case DyadicOp.IDiv:
                if (y == 0) throw new DivideByZeroException();
                value = decimal.Truncate(x / y);
                break;
            default:
                if (y == 0) throw new DivideByZeroException();
                value = x % y;
                break;
            }
            if (type == typeof(decimal)) return value;
            bool widen = op == DyadicOp.Add || op == DyadicOp.Sub || op == DyadicOp.Mul || (type != typeof(long) && type != typeof(ulong));
            return Fit(value, type, widen);
        }

        static double Floating(DyadicOp op, double a, double b)
        {
            switch (op) {
            case DyadicOp.Add: return a + b;
            case DyadicOp.Sub: return a - b;
            case DyadicOp.Mul: return a * b;
            case DyadicOp.Div: return a / b;
            case DyadicOp.Mod: return a % b;
            default: return Math.Pow(a, b);
            }
        }

        // The operand of Not, And, Or, Xor and the shifts: a whole number.
        static object Whole(object value)
        {
            object number = Operand(value, null, false);
            if (number is bool) return (short)((bool)number ? -1 : 0);
            return Conversions.IsWhole(number.GetType()) ? number : Conversions.ToNumber(number, typeof(long));
        }

        static object Logical(DyadicOp op, object left, object right)
        {
            if ((left is bool || left == null) && (right is bool || right == null) && (left != null || right != null)) {
                bool a = left != null && (bool)left, b = right != null && (bool)right;
                return op == DyadicOp.And ? a & b : op == DyadicOp.Or ? a | b : a ^ b;
            }
            object first = Whole(left), second = Whole(right);
            Type type = WholeResult(first.GetType(), second.GetType());
            long x = Bits(first), y = Bits(second);
            long value = op == DyadicOp.And ? x & y : op == DyadicOp.Or ? x | y : x ^ y;
            return Truncated(value, type);
        }

        // The two's complement bits of a whole number.
        static long Bits(object whole) { return whole is ulong ? unchecked((long)(ulong)whole) : Convert.ToInt64(whole, Culture); }

        static object Truncated(long bits, Type type)
        {
            unchecked {
                switch (Type.GetTypeCode(type)) {
                case TypeCode.SByte: return (sbyte)bits;
                case TypeCode.Byte: return (byte)bits;
                case TypeCode.Int16: return (short)bits;
                case TypeCode.UInt16: return (ushort)bits;
                case TypeCode.Int32: return (int)bits;
                case TypeCode.UInt32: return (uint)bits;
                case TypeCode.UInt64: return (ulong)bits;
                case TypeCode.Decimal: return (decimal)bits;
                default: return bits;
                }
            }
        }

        static int BitsOf(Type type)
        {
            switch (Type.GetTypeCode(type)) {
            case TypeCode.SByte: case TypeCode.Byte: return 8;
            case TypeCode.Int16: case TypeCode.UInt16: return 16;
            case TypeCode.Int32: case TypeCode.UInt32: return 32;
            default: return 64;
            }
        }

        static object Shift(DyadicOp op, object left, object right)
        {
            object number = Whole(left);
            int count = Conversions.ToInt32(right) & (BitsOf(number.GetType()) - 1);
            long bits = Bits(number);
            if (op == DyadicOp.Shl) return Truncated(bits << count, number.GetType());
            if (number is ulong) return (ulong)number >> count;
            if (!IsSigned(number.GetType())) return Truncated((long)((ulong)bits >> count), number.GetType());
            return Truncated(bits >> count, number.GetType());
        }

        // -1, 0 or 1.
        public static int Compare(object left, object right)
        {
            if ((IsText(left) || left == null) && (IsText(right) || right == null))
                return Math.Sign(string.CompareOrdinal(Conversions.ToText(left), Conversions.ToText(right)));
            if (left is DateTime || right is DateTime)
                return Conversions.ToDate(left ?? DateTime.MinValue).CompareTo(Conversions.ToDate(right ?? DateTime.MinValue));
            if (left is TimeSpan && right is TimeSpan) return ((TimeSpan)left).CompareTo(right);
            if (IsOperand(left) && IsOperand(right)) {
                object a = Operand(left, right, true), b = Operand(right, left, true);
                Type type = ResultType(a.GetType(), b.GetType());
                if (type == typeof(double) || type == typeof(float)) {
                    double x = Conversions.ToDouble(a), y = Conversions.ToDouble(b);
                    return x < y ? -1 : x > y ? 1 : 0;
                }
                return Exact(a).CompareTo(Exact(b));
            }
            IComparable comparable = left as IComparable;
            if (comparable != null && right != null && left.GetType() == right.GetType()) return Math.Sign(comparable.CompareTo(right));
            throw new InvalidCastException("Can't compare '" + Naming.BasicName(left) + "' with '" + Naming.BasicName(right) + "'.");
        }

        static bool IsOperand(object value) { return value == null || value is string || Conversions.IsNumber(value); }

        static bool Relation(DyadicOp op, object left, object right)
        {
            if (!IsOperand(left) || !IsOperand(right)) {
                if ((op == DyadicOp.Eq || op == DyadicOp.Ne) && !(left is IComparable) && !IsTime(left)) {
                    bool same = Equals(left, right);
                    return op == DyadicOp.Eq ? same : !same;
                }
            }
            int order = Compare(left, right);
            switch (op) {
            case DyadicOp.Lt: return order < 0;
            case DyadicOp.Le: return order <= 0;
            case DyadicOp.Gt: return order > 0;
            case DyadicOp.Ge: return order >= 0;
            case DyadicOp.Eq: return order == 0;
            default: return order != 0;
            }
        }

        // Equal texts count as one object, since the engine sends each as a new one.
        public static bool IsSame(object left, object right)
        {
            if (left is string && right is string) return (string)left == (string)right;
            return ReferenceEquals(left, right);
        }

        static string CatText(object value) { return value is DBNull ? "" : Conversions.ToText(value); }

        static readonly string[] operatorMethods = {
            null, "op_Multiply", "op_Division", "op_IntegerDivision", "op_Modulus", "op_Addition", "op_Subtraction",
            "op_LeftShift", "op_RightShift", "op_LessThan", "op_LessThanOrEqual", "op_GreaterThan",
            "op_GreaterThanOrEqual", "op_Equality", "op_Inequality", "op_BitwiseAnd", null, "op_BitwiseOr", null,
            "op_ExclusiveOr", "op_Concatenate", null, null, "op_Like"
        };

        // A type's own operator, as TimeSpan and DateTime have; null when neither operand has one.
        static MethodInfo UserOperator(string name, object left, object right)
        {
            if (name == null) return null;
            foreach (object side in new object[] { left, right }) {
                if (side == null || Conversions.IsNumber(side) || side is string) continue;
                foreach (MethodInfo method in side.GetType().GetMethods(BindingFlags.Public | BindingFlags.Static)) {
                    if (method.Name != name) continue;
                    ParameterInfo[] parameters = method.GetParameters();
                    if (parameters.Length == 2 && Accepts(parameters[0].ParameterType, left) && Accepts(parameters[1].ParameterType, right))
                        return method;
                }
            }
            return null;
        }

        static bool Accepts(Type type, object value)
        {
            return value == null ? !type.IsValueType : type.IsInstanceOfType(value);
        }

        public static object Dyadic(DyadicOp op, object left, object right)
        {
            switch (op) {
            case DyadicOp.Is: return IsSame(left, right);
            case DyadicOp.IsNot: return !IsSame(left, right);
            case DyadicOp.Cat: return CatText(left) + CatText(right);
            case DyadicOp.Like: return Like(Conversions.ToText(left), Conversions.ToText(right));
            case DyadicOp.AndAlso: return Conversions.ToBool(left) && Conversions.ToBool(right);
            case DyadicOp.OrElse: return Conversions.ToBool(left) || Conversions.ToBool(right);
            }
            if ((int)op < 0 || (int)op >= DyadicCount) throw new NotImplementedException();
            MethodInfo own = UserOperator(operatorMethods[(int)op], left, right);
            if (own != null) return Invocation.Call(own, null, new object[] { left, right });
            if (op >= DyadicOp.Lt && op <= DyadicOp.Ne) return Relation(op, left, right);
            if (op == DyadicOp.Add && (IsText(left) || left == null) && (IsText(right) || right == null) && (left != null || right != null))
                return CatText(left) + CatText(right);
            if (op == DyadicOp.And || op == DyadicOp.Or || op == DyadicOp.Xor) return Logical(op, left, right);
            if (op == DyadicOp.Shl || op == DyadicOp.Shr) return Shift(op, left, right);
            return Arithmetic(op, left, right);
        }

        // Like with ?, *, #, [list] and [!list].
        public static bool Like(string text, string pattern) { return Like(text, 0, pattern, 0); }

        static bool Like(string text, int at, string pattern, int from)
        {
            while (from < pattern.Length) {
                char sign = pattern[from];
                if (sign == '*') {
                    for (int rest = at; rest <= text.Length; ++rest) {
                        if (Like(text, rest, pattern, from + 1)) return true;
                    }
                    return false;
                }
                if (at >= text.Length) return false;
                char character = text[at];
                if (sign == '[') {
                    int end = pattern.IndexOf(']', from + 1);
                    if (end < 0) throw new ArgumentException("The pattern '" + pattern + "' is not valid.");
                    if (!InList(character, pattern.Substring(from + 1, end - from - 1))) return false;
                    from = end + 1;
                } else {
                    if (sign == '?' ? false : sign == '#' ? !char.IsDigit(character) : sign != character) return false;
                    ++from;
                }
                ++at;
            }
            return at == text.Length;
        }

        static bool InList(char character, string list)
        {
            bool negated = list.StartsWith("!");
            if (negated) list = list.Substring(1);
            bool found = false;
            for (int index = 0; index < list.Length; ++index) {
                if (index + 2 < list.Length && list[index + 1] == '-') {
                    found |= character >= list[index] && character <= list[index + 2];
                    index += 2;
                } else {
                    found |= character == list[index];
                }
            }
            return found != negated;
        }

        static readonly Type[] conversions = {
            null, null, null, null, typeof(bool), typeof(byte), null, null, null, typeof(sbyte), typeof(short),
            typeof(ushort), typeof(int), typeof(uint), typeof(long), typeof(ulong), typeof(float), typeof(double),
            typeof(DateTime), typeof(decimal), typeof(char)
        };

        public static object Monadic(MonadicOp op, object operand)
        {
            if ((int)op < 0 || (int)op >= MonadicCount) throw new NotImplementedException();
            Type target = (int)op < conversions.Length ? conversions[(int)op] : null;
            if (target != null) return Conversions.To(operand, target);
            switch (op) {
            case MonadicOp.Abs: return Sign(operand, false);
            case MonadicOp.Neg: return Negated(operand);
            case MonadicOp.Pos: return operand is TimeSpan ? operand : Operand(operand, null, false) is bool ? (object)(short)(Conversions.ToBool(operand) ? -1 : 0) : Operand(operand, null, false);
            case MonadicOp.Not:
                if (operand is bool) return !(bool)operand;
                object whole = Whole(operand);
                return Truncated(~Bits(whole), whole.GetType());
            case MonadicOp.Fix: return Rounded(operand, true);
            case MonadicOp.Int: return Rounded(operand, false);
            case MonadicOp.Sgn: return Sign(operand, true);
            case MonadicOp.Atn: return Math.Atan(Conversions.ToDouble(operand));
            case MonadicOp.Cos: return Math.Cos(Conversions.ToDouble(operand));
            case MonadicOp.Exp: return Math.Exp(Conversions.ToDouble(operand));
            case MonadicOp.Log:
                double positive = Conversions.ToDouble(operand);
                if (positive <= 0) throw new ArgumentException("Invalid function argument value.");
                return Math.Log(positive);
            case MonadicOp.Sin: return Math.Sin(Conversions.ToDouble(operand));
            case MonadicOp.Sqr:
                double root = Conversions.ToDouble(operand);
                if (root < 0) throw new ArgumentException("Invalid function argument value.");
                return Math.Sqrt(root);
            case MonadicOp.Tan: return Math.Tan(Conversions.ToDouble(operand));
            case MonadicOp.Val: return LeadingValue(operand);
            case MonadicOp.Asc: return AnsiCode(FirstCharacter(operand));
            case MonadicOp.AscW: return (int)FirstCharacter(operand);
            case MonadicOp.Chr: return AnsiCharacter(CharacterCode(operand));
            case MonadicOp.ChrW: return (char)CharacterCode(operand);
            case MonadicOp.CStr: return Conversions.ToText(operand);
            case MonadicOp.Hex: return Radix(operand, 16);
            case MonadicOp.Oct: return Radix(operand, 8);
            case MonadicOp.Str: return SignedText(operand);
            case MonadicOp.Space:
                int count = Conversions.ToInt32(operand);
                if (count < 0) throw new ArgumentException("Invalid function argument value.");
                return new string(' ', count);
            case MonadicOp.Len: return Length(operand);
            case MonadicOp.LCase: return Conversions.ToText(operand).ToLower(Culture);
            case MonadicOp.UCase: return Conversions.ToText(operand).ToUpper(Culture);
            case MonadicOp.LTrim: return Conversions.ToText(operand).TrimStart(' ');
            case MonadicOp.RTrim: return Conversions.ToText(operand).TrimEnd(' ');
            case MonadicOp.Trim: return Conversions.ToText(operand).Trim(' ');
            case MonadicOp.StrReverse:
                char[] letters = Conversions.ToText(operand).ToCharArray();
                Array.Reverse(letters);
                return new string(letters);
            case MonadicOp.IsArray: return operand is Array;
            case MonadicOp.IsDate:
                DateTime date;
                return operand is DateTime || (operand is string && DateTime.TryParse((string)operand, Culture, DateTimeStyles.None, out date));
            case MonadicOp.IsDBNull: return operand is DBNull;
            case MonadicOp.IsError: return operand is Exception;
            case MonadicOp.IsNothing: return operand == null;
            case MonadicOp.IsNumeric:
                double number;
                return Conversions.IsNumber(operand) || (operand is string && Conversions.TryParseDouble((string)operand, out number));
            case MonadicOp.IsReference: return operand == null || !operand.GetType().IsValueType;
            case MonadicOp.TypeName: return Naming.BasicName(operand);
            case MonadicOp.VarType: return VarTypeOf(operand);
            case MonadicOp.SystemTypeName:
                Type named = Naming.TypeOfWord(Conversions.ToText(operand));
                return named == null ? null : named.FullName;
            default:
                return BasicTypeName(Conversions.ToText(operand));
            }
        }

        static object Negated(object operand)
        {
            if (operand is TimeSpan) return ((TimeSpan)operand).Negate();
            object number = Operand(operand, null, false);
            if (number is bool) return (short)((bool)number ? 1 : 0);
            if (number is double) return -(double)number;
            if (number is float) return -(float)number;
            if (number is decimal) return -(decimal)number;
            Type type = number.GetType();
            if (!IsSigned(type)) type = WholeResult(type, typeof(sbyte));
            return Fit(-Exact(number), type, true);
        }

        static object Sign(object operand, bool signOnly)
        {
            object number = Operand(operand, null, false);
            if (number is bool) number = (short)((bool)number ? -1 : 0);
            if (signOnly) return number is double ? Math.Sign((double)number) : number is float ? Math.Sign((float)number) : Math.Sign(Exact(number));
            if (number is double) return Math.Abs((double)number);
            if (number is float) return Math.Abs((float)number);
            return Fit(Math.Abs(Exact(number)), number.GetType(), true);
        }

        static object Rounded(object operand, bool towardZero)
        {
            object number = Operand(operand, null, false);
            if (number is double) return towardZero ? Math.Truncate((double)number) : Math.Floor((double)number);
            if (number is float) return (float)(towardZero ? Math.Truncate((float)number) : Math.Floor((float)number));
            if (number is decimal) return towardZero ? decimal.Truncate((decimal)number) : decimal.Floor((decimal)number);
            return number is bool ? (object)(short)((bool)number ? -1 : 0) : number;
        }

        static char FirstCharacter(object operand)
        {
            string text = Conversions.ToText(operand);
            if (text.Length == 0) throw new ArgumentException("Invalid function argument value.");
            return text[0];
        }

        static int AnsiCode(char character)
        {
            int code = 0;
            foreach (byte part in Encoding.Default.GetBytes(new char[] { character })) code = code << 8 | part;
            return code;
        }

        // A code may be given signed or unsigned.
        static ushort CharacterCode(object operand)
        {
            int code = Conversions.ToInt32(operand);
            if (code < short.MinValue || code > ushort.MaxValue) throw new OverflowException("Arithmetic operation resulted in an overflow.");
            return unchecked((ushort)code);
        }

        static char AnsiCharacter(ushort code)
        {
            byte[] bytes = code > 0xFF ? new byte[] { (byte)(code >> 8), (byte)code } : new byte[] { (byte)code };
            return Encoding.Default.GetString(bytes)[0];
        }

        static string Radix(object operand, int radix)
        {
            object whole = Whole(operand);
            long bits = Bits(whole);
            int width = BitsOf(whole.GetType());
            // A negative Long that fits in 32 bits is shown in 32.
            if (whole is long && bits >= int.MinValue && bits <= int.MaxValue) width = 32;
            ulong pattern = width == 64 ? unchecked((ulong)bits) : unchecked((ulong)bits) & ((1UL << width) - 1);
            if (pattern == 0) return "0";
            string digits = "";
            for (; pattern != 0; pattern /= (ulong)radix) digits = "0123456789ABCDEF"[(int)(pattern % (ulong)radix)] + digits;
            return digits;
        }

        // A blank stands where a minus sign would, and ".5" has no zero.
        static string SignedText(object operand)
        {
            if (operand is bool || operand is DateTime) return Conversions.ToText(operand);
            object number = Operand(operand, null, false);
            string text = Conversions.ToText(number is Enum ? Exact(number) : number);
            text = text.StartsWith("-") ? text : " " + text;
            string separator = Culture.NumberFormat.NumberDecimalSeparator;
            return text.Substring(1).StartsWith("0" + separator) ? text.Remove(1, 1) : text;
        }

        static double LeadingValue(object operand)
        {
            if (Conversions.IsNumber(operand)) return Conversions.ToDouble(operand);
            string text = Conversions.ToText(operand).Replace(" ", "").Replace("\t", "");
            if (text.StartsWith("&")) return RadixValue(text);
            int end = 0;
            if (end < text.Length && (text[end] == '+' || text[end] == '-')) ++end;
            while (end < text.Length && char.IsDigit(text[end])) ++end;
            if (end < text.Length && text[end] == '.') {
                ++end;
                while (end < text.Length && char.IsDigit(text[end])) ++end;
            }
            if (end < text.Length && "dDeE".IndexOf(text[end]) >= 0) {
                int mark = end++;
                if (end < text.Length && (text[end] == '+' || text[end] == '-')) ++end;
                int digits = end;
                while (end < text.Length && char.IsDigit(text[end])) ++end;
                if (end == digits) end = mark;
            }
            double value;
            string number = text.Substring(0, end).Replace('d', 'E').Replace('D', 'E');
            return double.TryParse(number, NumberStyles.Float, CultureInfo.InvariantCulture, out value) ? value : 0;
        }

        // "&H" and hexadecimal digits or "&O" and octal ones, as far as they go; 0 without a digit.
        static double RadixValue(string text)
        {
            int radix = text.Length < 2 ? 0 : char.ToUpperInvariant(text[1]) == 'H' ? 16 : char.ToUpperInvariant(text[1]) == 'O' ? 8 : 0;
            double value = 0;
            for (int at = 2; radix != 0 && at < text.Length; ++at) {
                int digit = "0123456789ABCDEF".IndexOf(char.ToUpperInvariant(text[at]));
                if (digit < 0 || digit >= radix) break;
                value = value * radix + digit;
            }
            return value;
        }

        // Of a number, the bytes that it takes.
        static int Length(object operand)
        {
            if (operand == null) return 0;
            if (operand is decimal || operand is DateTime) return 8;
            if (operand is bool) return 2;
            if (operand is float) return 4;
            if (operand is double) return 8;
            if (Conversions.IsNumber(operand) && !(operand is Enum)) return BitsOf(operand.GetType()) / 8;
            return Conversions.ToText(operand).Length;
        }

        public static int VarTypeOf(object value)
        {
            if (value == null) return 9;
            Array array = value as Array;
            if (array != null) return 8192 | VarTypeOf(value.GetType().GetElementType());
            return VarTypeOf(value.GetType());
        }

        static int VarTypeOf(Type type)
        {
            if (type.IsEnum) return VarTypeOf(Enum.GetUnderlyingType(type));
            switch (Type.GetTypeCode(type)) {
            case TypeCode.Boolean: return 11;
            case TypeCode.SByte: return 16;
            case TypeCode.Byte: return 17;
            case TypeCode.Int16: return 2;
            case TypeCode.UInt16: return 18;
            case TypeCode.Int32: return 3;
            case TypeCode.UInt32: return 19;
            case TypeCode.Int64: return 20;
            case TypeCode.UInt64: return 21;
            case TypeCode.Single: return 4;
            case TypeCode.Double: return 5;
            case TypeCode.Decimal: return 14;
            case TypeCode.DateTime: return 7;
            case TypeCode.String: return 8;
            case TypeCode.Char: return 18;
            case TypeCode.DBNull: return 1;
            }
            if (typeof(Exception).IsAssignableFrom(type) || type == typeof(Missing)) return 10;
            return type.IsValueType ? 36 : 9;
        }

        static string BasicTypeName(string name)
        {
            string trimmed = name.Trim();
            for (int index = 0; index < ladder.Length + 5; ++index) {
                Type type = index < ladder.Length ? ladder[index] : new Type[] { typeof(bool), typeof(char), typeof(string), typeof(DateTime), typeof(object) }[index - ladder.Length];
                if (string.Compare(type.FullName, trimmed, StringComparison.OrdinalIgnoreCase) == 0 ||
                    string.Compare(type.Name, trimmed, StringComparison.OrdinalIgnoreCase) == 0)
                    return Naming.Word(type);
            }
            return null;
        }
    }
}
