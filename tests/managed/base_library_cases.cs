// The runtime's own types, called as scripts call them.
using System;
using System.IO;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class BaseLibrary
    {
        // Dim sb As New System.Text.StringBuilder : sb.Append("a").Append(1) : sb.ToString()
        [Case]
        public static void AStringBuilderAppendsInAChain()
        {
            Engine engine = new Engine();
            INetType type = engine.Type("System.Text.StringBuilder");
            INetBox sb = engine.New(type);
            engine.Member(engine.Invoke(sb, engine.Code(type), "Append", Engine.Method, "a"), "Append", 1);
            Check.Equal("a1", engine.Plain(engine.Invoke(sb, engine.Code(type), "ToString", Engine.Method)), "the text");
            Check.Equal(2, engine.Plain(engine.Invoke(sb, engine.Code(type), "Length", Engine.Get)), "Length");
        }

        [Case]
        public static void AMissingMemberGivesTheBoxOfAMissingMemberException()
        {
            Engine engine = new Engine();
            INetBox sb = engine.New(engine.Type("System.Text.StringBuilder"));
            Raised raised = Engine.Expect(delegate { engine.Member(sb, "Appendix", "a"); });
            Check.Equal(ErrorNumbers.NoSuchMember, raised.Number, "Err.Number");
            Check.Equal("System.MissingMemberException", engine.TypeNameOf(raised.Exception, true), "the exception's type");
            Check.True(engine.Test(raised.Exception, "IsError"), "the box holds an exception");
            Check.Equal("'System.Text.StringBuilder.Appendix' is not available.", raised.Message, "the description");
        }

        [Case]
        public static void AnArrayListAndAGenericDictionary()
        {
            Engine engine = new Engine();
            INetBox list = engine.New(engine.Type("System.Collections.ArrayList"));
            engine.Member(list, "Add", "x");
            engine.Member(list, "Add", 2.5);
            Check.Equal(2, engine.Plain(engine.Member(list, "Count")), "Count");
            Check.Equal(2.5, engine.Plain(engine.Member(list, "", 1)), "the default member");

            // Dictionary(Of String, Integer), named as the parser spells it.
            string name = "System.Collections.Generic.Dictionary`2[[" + engine.TypeName(TypeCodes.OV_STR) + "],[" +
                          engine.TypeName(TypeCodes.OV_INT32) + "]]";
            INetType type = engine.Type(name);
            INetBox map = engine.New(type);
            int code = engine.Code(type);
            engine.Invoke(map, code, "Add", Engine.Method, "one", 1);
            engine.Invoke(map, code, "Item", Engine.Put, 2, "two");
            Check.Equal(2, engine.Plain(engine.Invoke(map, code, "Item", Engine.Get, "two")), "Item after the assignment");
            INetBox[] after;
            engine.InvokeByRef(map, code, "TryGetValue", new object[] { "one", 0 }, out after);
            Check.Equal(1, engine.Plain(after[1]), "the ByRef argument");
            Raised missing = Engine.Expect(delegate { engine.Invoke(map, code, "Item", Engine.Get, "three"); });
            Check.Equal("System.Collections.Generic.KeyNotFoundException", engine.TypeNameOf(missing.Exception, true), "a missing key");
        }

        [Case]
        public static void DatesMathStringsAndPaths()
        {
            Engine engine = new Engine();
            INetBox leap = engine.New(engine.Type("System.DateTime"), 2024, 2, 29);
            INetBox next = engine.Member(leap, "AddDays", 1);
            Check.Equal("2024-03-01", engine.Plain(engine.Member(next, "ToString", "yyyy-MM-dd")), "a day after the leap day");
            Check.Equal(new DateTime(2024, 3, 1), engine.Plain(next), "a date travels as a Date");
            INetType math = engine.Type("System.Math");
            Check.Equal(7.5, engine.Plain(engine.OnTypeCall(math, "Max", Engine.Method, 3, 7.5)), "Math.Max of Integer and Double");
            Check.Equal(3, engine.Plain(engine.OnTypeCall(math, "Max", Engine.Method, 3, 2)), "Math.Max of two Integers");
            Check.Equal(-1, engine.Plain(engine.OnTypeCall(math, "Sign", Engine.Method, -4.5)), "Math.Sign");

            INetBox text = engine.Box("Hello, World");
            int code = TypeCodes.OV_STR;
            Check.Equal(12, engine.Plain(engine.Invoke(text, code, "Length", Engine.Get)), "Length");
            Check.Equal(8, engine.Plain(engine.Invoke(text, code, "IndexOf", Engine.Method, "o", 5)), "IndexOf from 5");
            Check.Equal("e", engine.Plain(engine.Invoke(text, code, "Chars", Engine.Get, 1)), "a Char comes back as a text");
            Check.Equal(">HeLLo", engine.Plain(engine.Member(engine.Member(engine.Invoke(text, code, "Replace", Engine.Method, "l", "L"), "Remove", 5), "Insert", 0, ">")), "a chain of String members");
            INetType strings = engine.Type("String");
            Check.Equal("a+b", engine.Plain(engine.OnTypeCall(strings, "Join", Engine.Method, "+", new string[] { "a", "b" })), "String.Join");
            Check.Equal("ab  |  3.14|{ab}", engine.Plain(engine.OnTypeCall(strings, "Format", Engine.Method, "{0,-4}|{1,6:F2}|{{{0}}}", "ab", 3.14159)), "String.Format");

            INetType path = engine.Type("System.IO.Path");
            Check.Equal("a" + Path.DirectorySeparatorChar + "b.txt", engine.Plain(engine.OnTypeCall(path, "Combine", Engine.Method, "a", "b.txt")), "Path.Combine");
            Check.Equal(".gz", engine.Plain(engine.OnTypeCall(path, "GetExtension", Engine.Method, "x.tar.gz")), "Path.GetExtension");
            Raised wrong = Engine.Expect(delegate { engine.Invoke(text, code, "Substring", Engine.Method, 13); });
            Check.Equal("System.ArgumentOutOfRangeException", engine.TypeNameOf(wrong.Exception, true), "Substring past the end");
            Raised count = Engine.Expect(delegate { engine.Invoke(text, code, "Substring", Engine.Method, 1, 2, 3); });
            Check.Equal(ErrorNumbers.ParameterCount, count.Number, "too many arguments");
        }

        [Case]
        public static void AMemoryStreamIsDisposed()
        {
            Engine engine = new Engine();
            INetBox stream = engine.New(engine.Type("System.IO.MemoryStream"));
            engine.Member(stream, "WriteByte", (byte)7);
            engine.Dispose(stream);
            Raised raised = Engine.Expect(delegate { engine.Member(stream, "ReadByte"); });
            Check.Equal("System.ObjectDisposedException", engine.TypeNameOf(raised.Exception, true), "using it afterwards");
        }
    }
}
