// Operators, conversions and casts on Object operands, with the values that the dialect's scripts expect of them.
using System;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class OperatorCases
    {
        static readonly object Nothing = new object();

        static object Or(object value) { return value == Nothing ? null : value; }

        [Case]
        public static void DyadicOperatorsChooseTheirTypeByTheOperands()
        {
            Engine engine = new Engine();
            object[][] cases = {
                new object[] { 7, DyadicOp.Div, 2, 3.5 },
                new object[] { 7, DyadicOp.IDiv, 2, 3 },
                new object[] { 7, DyadicOp.Mod, 4, 3 },
                new object[] { -7, DyadicOp.Mod, 2.25, -0.25 },
                new object[] { 2, DyadicOp.Pow, 7, 128.0 },
                new object[] { -7, DyadicOp.Shl, 1, -14 },
                new object[] { 13, DyadicOp.Xor, 1, 12 },
                new object[] { 7, DyadicOp.And, 5, 5 },
                new object[] { 7, DyadicOp.Mul, 1000000000, 7000000000L },
                new object[] { int.MaxValue, DyadicOp.Add, 1, 2147483648L },
                new object[] { long.MaxValue, DyadicOp.Add, 1, 9223372036854775808m },
                new object[] { (byte)200, DyadicOp.Add, (byte)100, (short)300 },
                new object[] { 7, DyadicOp.Add, "1", 8.0 },
                new object[] { 7, DyadicOp.Cat, "1", "71" },
                new object[] { 7, DyadicOp.Add, Nothing, 7 },
                new object[] { 7m, DyadicOp.Div, 8, 0.875m },
                new object[] { 7, DyadicOp.Div, 0, double.PositiveInfinity },
                new object[] { "abc", DyadicOp.Add, "abc", "abcabc" },
                new object[] { "abc", DyadicOp.Like, "a?[a-c]", true },
                new object[] { "a1", DyadicOp.Like, "[!b]#", true },
                new object[] { 7, DyadicOp.Gt, 6, true },
                new object[] { 7, DyadicOp.Lt, "10", true },
                new object[] { "7", DyadicOp.Lt, "10", false },
                new object[] { true, DyadicOp.Lt, false, true },
                new object[] { true, DyadicOp.Or, false, true },
                new object[] { true, DyadicOp.Add, true, (short)-2 },
                new object[] { 1.5f, DyadicOp.Mul, 2, 3.0f },
                new object[] { new DateTime(2024, 3, 1), DyadicOp.Sub, new DateTime(2024, 2, 28), TimeSpan.FromDays(2) },
                new object[] { DBNull.Value, DyadicOp.Cat, "x", "x" },
            };
            foreach (object[] each in cases) {
                string what = each[0] + " " + each[1] + " " + each[2];
                INetBox result = engine.Dyadic(engine.Box(Or(each[0])), (DyadicOp)each[1], engine.Box(Or(each[2])));
                object value = engine.Plain(result);
                if (value is NetBox) value = ((NetBox)value).Value;
                Check.Equal(each[3], value, what);
            }
            Check.True(engine.Boolean(engine.Box(7), DyadicOp.Eq, engine.Box(7.0)), "7 = 7.0");
            INetBox text = engine.Box("abc");
            Check.True(engine.Boolean(text, DyadicOp.Is, engine.Box("abc")), "equal texts are one object");
            object[][] failures = {
                new object[] { "abc", DyadicOp.Mul, 2, ErrorNumbers.TypeMismatch },
                new object[] { 1, DyadicOp.IDiv, 0, ErrorNumbers.DivideByZero },
                new object[] { long.MinValue, DyadicOp.IDiv, -1, ErrorNumbers.Overflow },
                new object[] { 1, (DyadicOp)24, 1, ErrorNumbers.NotImplemented },
            };
            foreach (object[] each in failures) {
                Raised raised = Engine.Expect(delegate { engine.Dyadic(engine.Box(each[0]), (DyadicOp)each[1], engine.Box(each[2])); });
                Check.Equal(each[3], raised.Number, each[0] + " " + each[1] + " " + each[2]);
            }
        }

        [Case]
        public static void MonadicOperators()
        {
            Engine engine = new Engine();
            object[][] cases = {
                new object[] { MonadicOp.Neg, 7, -7 },
                new object[] { MonadicOp.Neg, int.MinValue, 2147483648L },
                new object[] { MonadicOp.Not, 7, -8 },
                new object[] { MonadicOp.Not, true, false },
                new object[] { MonadicOp.Abs, -2.5, 2.5 },
                new object[] { MonadicOp.Hex, 259, "103" },
                new object[] { MonadicOp.Hex, -1, "FFFFFFFF" },
                new object[] { MonadicOp.Oct, 8, "10" },
                new object[] { MonadicOp.Str, 7, " 7" },
                new object[] { MonadicOp.Str, 0.5, " .5" },
                new object[] { MonadicOp.Sgn, -7, -1 },
                new object[] { MonadicOp.Fix, -2.5, -2.0 },
                new object[] { MonadicOp.Int, -2.5, -3.0 },
                new object[] { MonadicOp.UCase, "abc", "ABC" },
                new object[] { MonadicOp.Len, "abc", 3 },
                new object[] { MonadicOp.Len, 7, 4 },
                new object[] { MonadicOp.Asc, "abc", 97 },
                new object[] { MonadicOp.ChrW, 65, "A" },
                new object[] { MonadicOp.Trim, "  a b ", "a b" },
                new object[] { MonadicOp.StrReverse, "abc", "cba" },
                new object[] { MonadicOp.Space, 2, "  " },
                new object[] { MonadicOp.Val, " 12.5e1x", 125.0 },
                new object[] { MonadicOp.Val, "&HFF", 255.0 },
                new object[] { MonadicOp.Val, "& h 1F", 31.0 },
                new object[] { MonadicOp.Val, "&O17", 15.0 },
                new object[] { MonadicOp.Val, "&H", 0.0 },
                new object[] { MonadicOp.Val, "&X1", 0.0 },
                new object[] { MonadicOp.Val, "1.5D3", 1500.0 },
                new object[] { MonadicOp.Val, "1.5e", 1.5 },
                new object[] { MonadicOp.Val, "1.2.3", 1.2 },
                new object[] { MonadicOp.Sqr, 9, 3.0 },
                new object[] { MonadicOp.CInt, 2.5, 2 },
                new object[] { MonadicOp.CInt, "3.5", 4 },
                new object[] { MonadicOp.CBool, "True", true },
                new object[] { MonadicOp.CLng, true, -1L },
                new object[] { MonadicOp.CStr, 3.5, "3.5" },
                new object[] { MonadicOp.CChar, "xyz", "x" },
                new object[] { MonadicOp.CDate, "2024-02-29", new DateTime(2024, 2, 29) },
                new object[] { MonadicOp.IsNumeric, "1e3", true },
                new object[] { MonadicOp.IsNumeric, "x", false },
                new object[] { MonadicOp.IsDate, "2024-02-29", true },
                new object[] { MonadicOp.IsNothing, Nothing, true },
                new object[] { MonadicOp.IsReference, "abc", true },
                new object[] { MonadicOp.IsReference, 7, false },
                new object[] { MonadicOp.IsDBNull, DBNull.Value, true },
                new object[] { MonadicOp.TypeName, 7L, "Long" },
                new object[] { MonadicOp.TypeName, Nothing, "Nothing" },
                new object[] { MonadicOp.VarType, 7, 3 },
                new object[] { MonadicOp.VarType, "a", 8 },
                new object[] { MonadicOp.SystemTypeName, "Long", "System.Int64" },
                new object[] { MonadicOp.VbTypeName, "System.Int16", "Short" },
            };
            foreach (object[] each in cases)
                Check.Equal(each[2], engine.Plain(engine.Monadic(engine.Box(Or(each[1])), (MonadicOp)each[0])), each[0] + " " + each[1]);
            object[][] failures = {
                new object[] { MonadicOp.CInt, "x", ErrorNumbers.TypeMismatch },
                new object[] { MonadicOp.CByte, 300, ErrorNumbers.Overflow },
                new object[] { MonadicOp.Sqr, -1, ErrorNumbers.InvalidArgument },
                new object[] { MonadicOp.Asc, "", ErrorNumbers.InvalidArgument },
                new object[] { (MonadicOp)56, 1, ErrorNumbers.NotImplemented },
            };
            foreach (object[] each in failures) {
                Raised raised = Engine.Expect(delegate { engine.Monadic(engine.Box(each[1]), (MonadicOp)each[0]); });
                Check.Equal(each[2], raised.Number, each[0] + " " + each[1]);
            }
        }

        [Case]
        public static void CompoundAssignmentsKeepTheTypeOfTheVariable()
        {
            Engine engine = new Engine();
            INetBox counter = engine.Box(5);
            engine.Assign(counter, TypeCodes.OV_BOX, AssignOp.Add, engine.Box(2));
            Check.Equal(7, engine.Plain(counter), "o += 2");
            engine.Assign(counter, TypeCodes.OV_INT32, AssignOp.Mul, engine.Box(3));
            Check.Equal(21, engine.Plain(counter), "i *= 3");
            Raised raised = Engine.Expect(delegate { engine.Assign(counter, TypeCodes.OV_INT32, AssignOp.Cat, engine.Box("x")); });
            Check.Equal(ErrorNumbers.TypeMismatch, raised.Number, "i &= \"x\" leaves a String in an Integer");
            INetBox box = engine.Box("a");
            engine.Assign(box, TypeCodes.OV_BOX, AssignOp.Cat, engine.Box(1));
            Check.Equal("a1", engine.Plain(box), "o &= 1 in a variable of type Box");
            Raised bad = Engine.Expect(delegate { engine.Assign(box, TypeCodes.OV_BOX, (AssignOp)9, engine.Box(1)); });
            Check.Equal(ErrorNumbers.NotImplemented, bad.Number, "an assignment number past the last");
        }

        [Case]
        public static void CastsAndTheirFailures()
        {
            Engine engine = new Engine();
            INetBox twelve = engine.Cast(engine.Box("12"), 0, TypeCodes.OV_INT32);
            Check.Equal(13, engine.Plain(engine.Dyadic(twelve, DyadicOp.Add, engine.Box(1))), "CType(\"12\", Integer) + 1");
            Raised raised = Engine.Expect(delegate { engine.Cast(engine.Box("x"), 0, TypeCodes.OV_INT32); });
            Check.Equal(ErrorNumbers.TypeMismatch, raised.Number, "CType(\"x\", Integer)");
            // The engine's error becomes the exception that a Catch sees.
            INetBox caught = engine.ComException(raised.Number, "", raised.Message);
            Check.Equal("System.InvalidCastException", engine.TypeNameOf(caught, true), "the exception box");
            Check.Equal("Conversion from string \"x\" to type 'Integer' is not valid.", engine.Plain(engine.Member(caught, "Message")), "its message");

            Check.Equal(ErrorNumbers.TypeMismatch, Engine.Expect(delegate { engine.Cast(engine.Box("12"), 1, TypeCodes.OV_INT32); }).Number, "DirectCast of a String to Integer");
            INetType exception = engine.Type("Exception");
            Check.True(engine.Cast(engine.Box("12"), 2, engine.Code(exception)) == null, "TryCast gives no box");
            INetBox overflow = engine.New(engine.Type("OverflowException"), "big");
            Check.Equal("big", engine.Plain(engine.Member(engine.Cast(overflow, 1, engine.Code(engine.Type("ArithmeticException"))), "Message")), "DirectCast to a base class");
            Check.True(engine.IsA(overflow, engine.Code(exception)), "TypeOf ... Is Exception");
            Check.True(!engine.IsA(overflow, engine.Code(engine.Type("FormatException"))), "TypeOf ... Is FormatException");
            Check.True(engine.IsA(engine.Box("x"), TypeCodes.OV_CHAR), "a text of one character is a Char");
            INetBox grid = engine.Redim(null, TypeCodes.OV_STR, 2, 2);
            Check.True(engine.IsA(grid, TypeCodes.WithRank(TypeCodes.OV_STR, TypeCodes.OV_UNKDIM)), "a String(,) is an array of Strings of any rank");
            Check.True(!engine.IsA(grid, TypeCodes.WithRank(TypeCodes.OV_STR, -1)), "but not a String()");
            Check.True(engine.IsA(engine.Box(new string[] { "a" }), TypeCodes.WithRank(TypeCodes.OV_BOX, -1)), "a String() is an Object()");
            Check.Equal('x', ((NetBox)engine.Cast(engine.Box("x"), 0, TypeCodes.OV_CHAR)).Value, "CType to Char");
            Check.Equal(0, engine.Plain(engine.Cast(engine.Helper.CreateBox(), 0, TypeCodes.OV_INT32)), "CType(Nothing, Integer)");
        }
    }
}
