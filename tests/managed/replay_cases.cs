// Lines of the dialect's test scripts (tests/scripts/net), replayed as the calls that the engine makes for them, with
// the values that the scripts expect. What the engine computes itself (its own Structures, Try blocks, string
// building) is not replayed; nor are the messages that only the stand-in words as it does.
using System;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class Replays
    {
        static string Text(Engine engine, INetBox box) { return Conversions.ToText(engine.Plain(box)); }

        // strings.bas
        [Case]
        public static void Strings()
        {
            Engine engine = new Engine();
            int code = TypeCodes.OV_STR;
            INetBox s = engine.Box("Hello, World");
            Check.Equal(4, engine.Plain(engine.Invoke(s, code, "IndexOf", Engine.Method, "o")), "s.IndexOf(\"o\")");
            Check.Equal(8, engine.Plain(engine.Invoke(s, code, "LastIndexOf", Engine.Method, "o")), "s.LastIndexOf(\"o\")");
            Check.Equal("World", engine.Plain(engine.Invoke(s, code, "Substring", Engine.Method, 7)), "s.Substring(7)");
            Check.Equal("HE", engine.Plain(engine.Member(engine.Invoke(s, code, "Substring", Engine.Method, 0, 2), "ToUpper")), "s.Substring(0, 2).ToUpper()");
            Check.Equal(true, engine.Plain(engine.Invoke(s, code, "Contains", Engine.Method, "lo,")), "s.Contains(\"lo,\")");
            Check.Equal(false, engine.Plain(engine.Invoke(s, code, "StartsWith", Engine.Method, "hello")), "s.StartsWith(\"hello\")");
            INetBox ordinalIgnoreCase = engine.OnTypeCall(engine.Type("StringComparison"), "OrdinalIgnoreCase", Engine.Get);
            Check.Equal(true, engine.Plain(engine.Invoke(s, code, "EndsWith", Engine.Method, "LD", ordinalIgnoreCase)), "s.EndsWith(\"LD\", StringComparison.OrdinalIgnoreCase)");
            INetBox padded = engine.Box("  ab ");
            Check.Equal("..  ab", engine.Plain(engine.Member(engine.Invoke(padded, code, "TrimEnd", Engine.Method), "PadLeft", 6, ".")), "padded.TrimEnd().PadLeft(6, \".\")");
            Check.Equal("ab  ", engine.Plain(engine.Member(engine.Invoke(padded, code, "TrimStart", Engine.Method), "PadRight", 4)), "padded.TrimStart().PadRight(4)");

            INetBox list = engine.Box("a,b,,c");
            INetBox parts = engine.Invoke(list, code, "Split", Engine.Method, ",");
            Check.Equal(3, engine.Bound(parts, 0, true), "UBound(list.Split(\",\"))");
            INetType strings = engine.Type("String");
            Check.Equal("a+b++c", engine.Plain(engine.OnTypeCall(strings, "Join", Engine.Method, "+", parts)), "String.Join(\"+\", parts)");
            INetBox removeEmpty = engine.OnTypeCall(engine.Type("StringSplitOptions"), "RemoveEmptyEntries", Engine.Get);
            Check.Equal("a+b+c", engine.Plain(engine.OnTypeCall(strings, "Join", Engine.Method, "+", engine.Invoke(list, code, "Split", Engine.Method, new string[] { "," }, removeEmpty))), "list.Split(\",\", StringSplitOptions.RemoveEmptyEntries)");
            Check.Equal("a1True", engine.Plain(engine.OnTypeCall(strings, "Concat", Engine.Method, "a", 1, true)), "String.Concat(\"a\", 1, True)");
            Check.Equal(true, engine.Plain(engine.OnTypeCall(strings, "IsNullOrEmpty", Engine.Method, "")), "String.IsNullOrEmpty(\"\")");
            Check.Equal(0, engine.Plain(engine.OnTypeCall(strings, "Compare", Engine.Method, "a", "A", true)), "String.Compare(\"a\", \"A\", True)");
            Check.Equal(false, engine.Plain(engine.Invoke(s, code, "Equals", Engine.Method, "x")), "s.Equals(\"x\")");

            INetBox letters = engine.Invoke(s, code, "ToCharArray", Engine.Method);
            engine.OnTypeCall(engine.Type("Array"), "Reverse", Engine.Method, letters);
            Check.Equal("dlroW ,olleH", engine.Plain(engine.New(strings, letters)), "New String(letters) after Array.Reverse");
            Check.Equal("!!", engine.Plain(engine.New(strings, "!", 2)), "New String(\"!\", 2)");
            INetBox separators = engine.Redim(null, TypeCodes.OV_CHAR, 2);
            engine.SetElement(separators, ",", 0);
            engine.SetElement(separators, "W", 1);
            Check.Equal("orld", engine.Plain(engine.Member(engine.Invoke(s, code, "Split", Engine.Method, separators), "", 2)), "s.Split(separators)(2)");
            INetType character = engine.Type("Char");
            Check.Equal(true, engine.Plain(engine.OnTypeCall(character, "IsDigit", Engine.Method, "7")), "Char.IsDigit(\"7\")");
            Check.Equal("D", engine.Plain(engine.OnTypeCall(character, "ToUpper", Engine.Method, "d")), "Char.ToUpper(letters(0))");
        }

        // numbers.bas
        [Case]
        public static void Numbers()
        {
            Engine engine = new Engine();
            Check.Equal(int.MaxValue, engine.Plain(engine.OnTypeCall(engine.Type("Integer"), "MaxValue", Engine.Get)), "Integer.MaxValue");
            Check.Equal(short.MinValue, engine.Plain(engine.OnTypeCall(engine.Type("Short"), "MinValue", Engine.Get)), "Short.MinValue");
            INetBox sum = engine.Dyadic(engine.OnTypeCall(engine.Type("Integer"), "Parse", Engine.Method, " 42 "), DyadicOp.Add,
                                        engine.OnTypeCall(engine.Type("Double"), "Parse", Engine.Method, "1.5"));
            Check.Equal(43.5, engine.Plain(sum), "Integer.Parse(\" 42 \") + Double.Parse(\"1.5\")");
            Check.Equal(true, engine.Plain(engine.OnTypeCall(engine.Type("Boolean"), "Parse", Engine.Method, "true")), "Boolean.Parse(\"true\")");
            INetBox[] after;
            INetBox ignored = null;
            after = new INetBox[] { engine.Box("255"), engine.Box(9) };
            INetBox parsed = engine.Helper.BoxInvokeMember(null, TypeCodes.OV_INT32, "TryParse", (short)(Engine.Method | Engine.OnType), ref after, null, ref ignored);
            Check.Equal(true, engine.Plain(parsed), "Integer.TryParse(\"255\", n)");
            Check.Equal(255, engine.Plain(after[1]), "n");
            INetBox n = engine.Box(255);
            int code = TypeCodes.OV_INT32;
            Check.Equal("00FF", engine.Plain(engine.Invoke(n, code, "ToString", Engine.Method, "X4")), "n.ToString(\"X4\")");
            Check.Equal("00255", engine.Plain(engine.Invoke(n, code, "ToString", Engine.Method, "D5")), "n.ToString(\"D5\")");
            Check.Equal(-1, engine.Plain(engine.Invoke(n, code, "CompareTo", Engine.Method, 300)), "n.CompareTo(300)");
            Check.Equal("-1,234.57", engine.Plain(engine.Invoke(engine.Box(-1234.565), TypeCodes.OV_DBL, "ToString", Engine.Method, "N2")), "x.ToString(\"N2\")");
            Check.Equal("(1,234.6)", engine.Format(engine.Box(-1234.565), "#,##0.0;(#,##0.0)"), "Format(x, \"#,##0.0;(#,##0.0)\")");
            Check.Equal("25.60%", engine.Format(engine.Box(0.256), "Percent"), "Format(0.256, \"Percent\")");
            Check.Equal("555-1234", engine.Format(engine.Box(5551234), "000-0000"), "Format(5551234, \"000-0000\")");
            Check.Equal("1000.00", engine.Format(engine.Box(999.996), "0.00"), "Format(999.996, \"0.00\")");
            Check.Equal("7", engine.Format(engine.Box(7), ""), "Format(7)");
            INetBox rounded = engine.OnTypeCall(engine.Type("Decimal"), "Round", Engine.Method, engine.Monadic(engine.Box("2.345"), MonadicOp.CDec), 2);
            Check.Equal("2.34", Text(engine, rounded), "Decimal.Round(CDec(\"2.345\"), 2)");
            Raised overflow = Engine.Expect(delegate { engine.OnTypeCall(engine.Type("Byte"), "Parse", Engine.Method, "256"); });
            Check.Equal(ErrorNumbers.Overflow, overflow.Number, "Byte.Parse(\"256\")");
            Raised format = Engine.Expect(delegate { engine.OnTypeCall(engine.Type("Integer"), "Parse", Engine.Method, "twelve"); });
            Check.Equal("System.FormatException", engine.TypeNameOf(format.Exception, true), "Integer.Parse(\"twelve\")");
        }

        // dates.bas
        [Case]
        public static void Dates()
        {
            Engine engine = new Engine();
            int code = TypeCodes.OV_DAT;
            INetBox start = engine.Box(new DateTime(2024, 1, 31, 13, 5, 9));
            Check.Equal(31, engine.Plain(engine.Invoke(start, code, "DayOfYear", Engine.Get)), "start.DayOfYear");
            Check.Equal("Wednesday", engine.Plain(engine.Member(engine.Invoke(start, code, "DayOfWeek", Engine.Get), "ToString")), "start.DayOfWeek.ToString()");
            Check.Equal("Thu 29 February 24, 1:05 PM", engine.Plain(engine.Member(engine.Invoke(start, code, "AddMonths", Engine.Method, 1), "ToString", "ddd d MMMM yy, h:mm tt")), "start.AddMonths(1).ToString(...)");
            Check.Equal("2024-02-02 01:05:09", engine.Format(engine.Invoke(start, code, "AddDays", Engine.Method, 1.5), "yyyy-MM-dd HH:mm:ss"), "Format(start.AddDays(1.5), ...)");
            INetBox finish = engine.New(engine.Type("DateTime"), 2024, 2, 2, 14, 35, 9);
            INetBox span = engine.Dyadic(finish, DyadicOp.Sub, start);
            Check.Equal("2.01:30:00", engine.Plain(engine.Member(span, "ToString")), "span.ToString()");
            Check.Equal(49.5, engine.Plain(engine.Member(span, "TotalHours")), "span.TotalHours");
            Check.True(engine.Boolean(engine.Dyadic(start, DyadicOp.Add, span), DyadicOp.Eq, finish), "start + span = finish");
            Check.True(engine.Boolean(span, DyadicOp.Gt, engine.OnTypeCall(engine.Type("TimeSpan"), "FromDays", Engine.Method, 2)), "span > TimeSpan.FromDays(2)");
            INetBox longer = engine.Copy(span);
            engine.Assign(longer, TypeCodes.OV_NETTIMESPAN, AssignOp.Add, engine.New(engine.Type("TimeSpan"), 0, 45, 0));
            INetBox earlier = engine.Copy(finish);
            engine.Assign(earlier, TypeCodes.OV_DAT, AssignOp.Sub, longer);
            Check.Equal("2024-01-31T12:20:09", engine.Plain(engine.Member(earlier, "ToString", "s")), "finish -= span");
            Check.Equal("2.01:30:00", engine.Plain(engine.Member(span, "ToString")), "the copy was changed, not span");
            INetBox saturday = engine.OnTypeCall(engine.Type("DayOfWeek"), "Saturday", Engine.Get);
            Check.Equal(8, engine.Plain(engine.Dyadic(engine.Dyadic(engine.Member(longer, "Days"), DyadicOp.Mul, engine.Box(7)), DyadicOp.Sub, saturday)), "span.Days * 7 - rest");
            Check.Equal("00:00:00", engine.Plain(engine.Member(engine.New(engine.Type("TimeSpan")), "ToString")), "Dim unset As TimeSpan");
            Check.Equal(-3723.5, engine.Plain(engine.Member(engine.OnTypeCall(engine.Type("TimeSpan"), "Parse", Engine.Method, "-1:02:03.5"), "TotalSeconds")), "TimeSpan.Parse(...).TotalSeconds");
            Check.Equal(28, engine.Plain(engine.OnTypeCall(engine.Type("Date"), "DaysInMonth", Engine.Method, 1900, 2)), "Date.DaysInMonth(1900, 2)");
        }

        // arrays.bas
        [Case]
        public static void Arrays()
        {
            Engine engine = new Engine();
            INetType array = engine.Type("Array");
            INetBox numbers = engine.Box(new int[] { 5, 3, 9, 1 });
            engine.OnTypeCall(array, "Sort", Engine.Method, numbers);
            Check.Equal("1 3 5 9", engine.Plain(engine.OnTypeCall(engine.Type("String"), "Join", Engine.Method, " ", numbers)), "Array.Sort(numbers)");
            Check.Equal(3, engine.Plain(engine.OnTypeCall(array, "IndexOf", Engine.Method, numbers, 9)), "Array.IndexOf(numbers, 9)");
            Check.Equal(-3, engine.Plain(engine.OnTypeCall(array, "BinarySearch", Engine.Method, numbers, 4)), "Array.BinarySearch(numbers, 4)");
            INetBox[] after = { numbers, engine.Box(5) };
            INetBox ignored = null;
            engine.Helper.BoxInvokeMember(null, engine.Code(array), "Resize", (short)(Engine.Method | Engine.OnType), ref after, null, ref ignored);
            Check.Equal(4, engine.Bound(after[0], 0, true), "Array.Resize(numbers, 5)");
            INetBox held = engine.Box(new int[] { 1, 3, 5, 7 });
            engine.Member(held, "SetValue", 4, 1);
            Check.Equal(1, engine.Plain(engine.OnTypeCall(array, "BinarySearch", Engine.Method, held, 4)), "held.SetValue(4, 1)");
            Check.Equal(-3, engine.Plain(engine.OnTypeCall(array, "BinarySearch", Engine.Method, held, 2, 2, 4)), "Array.BinarySearch(held, 2, 2, 4)");
            Check.Equal("Integer()", engine.Plain(engine.Monadic(held, MonadicOp.TypeName)), "TypeName(held)");
            Check.Equal(4, engine.Plain(engine.Member(held, "Length")), "held.Length");
            Check.Equal(7, engine.Plain(engine.Member(held, "", 3)), "held(3)");
            INetBox grid = engine.Redim(null, TypeCodes.OV_BOX, 2, 3);
            Check.Equal(2, engine.Plain(engine.Member(grid, "GetUpperBound", 1)), "grid.GetUpperBound(1)");
            Check.Equal(2, engine.Plain(engine.Member(grid, "Rank")), "grid.Rank");
        }

        // casts.bas, boxes.bas and objects.bas, beyond the operator tables.
        [Case]
        public static void TypesOfValues()
        {
            Engine engine = new Engine();
            INetBox o = engine.Box("12");
            Check.Equal("System.String", engine.Plain(engine.Member(engine.Member(o, "GetType"), "FullName")), "o.GetType().FullName");
            Check.Equal("Int32", engine.Plain(engine.Member(engine.TypeObject(TypeCodes.OV_INT32), "Name")), "GetType(Integer).Name");
            Check.True(engine.Boolean(engine.Member(o, "GetType"), DyadicOp.Is, engine.TypeObject(TypeCodes.OV_STR)), "o.GetType() Is GetType(String)");
            Check.Equal(3, engine.Plain(engine.Invoke(engine.Box("abc"), TypeCodes.OV_BOX, "Length", unchecked((short)(0x8000 | 2)))), "CallByName(text, \"Length\", vbGet)");

            // Dim anything As Object = DayOfWeek.Monday : anything += one
            INetBox monday = engine.OnTypeCall(engine.Type("DayOfWeek"), "Monday", Engine.Get);
            INetBox anything = engine.Copy(monday);
            engine.Assign(anything, TypeCodes.OV_BOX, AssignOp.Add, engine.Box(1));
            Check.Equal("Integer 2", engine.Plain(engine.Monadic(anything, MonadicOp.TypeName)) + " " + engine.Plain(anything), "anything += one");
            INetBox day = engine.Copy(monday);
            int dayCode = engine.Code(engine.Type("DayOfWeek"));
            Check.Equal(ErrorNumbers.TypeMismatch, Engine.Expect(delegate { engine.Assign(day, dayCode, AssignOp.Add, engine.Box(1)); }).Number, "day += one");

            // Dim second As TimeSpan = first : second += TimeSpan.FromSeconds(4)
            INetType timeSpan = engine.Type("TimeSpan");
            INetBox first = engine.OnTypeCall(timeSpan, "FromSeconds", Engine.Method, 3);
            INetBox second = engine.Copy(first);
            engine.Assign(second, TypeCodes.OV_NETTIMESPAN, AssignOp.Add, engine.OnTypeCall(timeSpan, "FromSeconds", Engine.Method, 4));
            Check.Equal("3 7", engine.Plain(engine.Member(first, "TotalSeconds")) + " " + engine.Plain(engine.Member(second, "TotalSeconds")), "first and second");
            Check.Equal(3, engine.Plain(engine.Monadic(engine.Box(7), MonadicOp.VarType)), "VarType(o)");
        }
    }
}
