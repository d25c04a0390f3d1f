// Types and their codes, contexts and imports, code-insight lists, assemblies and exceptions made from errors.
using System;
using System.IO;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class TypeCases
    {
        [Case]
        public static void TypesHaveTheEnginesCodes()
        {
            Engine engine = new Engine();
            object[][] cases = {
                new object[] { "Integer", TypeCodes.OV_INT32 }, new object[] { "System.Int64", TypeCodes.OV_INT64 },
                new object[] { "String", TypeCodes.OV_STR }, new object[] { "Char", TypeCodes.OV_CHAR },
                new object[] { "Object", TypeCodes.OV_BOX }, new object[] { "System.Decimal", TypeCodes.OV_DEC },
                new object[] { "DateTime", TypeCodes.OV_DAT }, new object[] { "Type", TypeCodes.OV_NETTYPE },
                new object[] { "Exception", TypeCodes.OV_NETEXCEPTION }, new object[] { "TimeSpan", TypeCodes.OV_NETTIMESPAN },
                new object[] { "System.Int32[]", unchecked((int)0xF0100008) },
            };
            foreach (object[] each in cases) Check.Equal(each[1], engine.Code(engine.Type((string)each[0])), (string)each[0]);
            int builder = engine.Code(engine.Type("System.Text.StringBuilder"));
            Check.Equal(TypeCodes.OV_NETOBJTYPE, builder & 0x0FF00000, "a class's kind");
            Check.Equal(builder, engine.Code(engine.Type("system.text.stringbuilder")), "the same type has the same code");
            Check.Equal("System.Text.StringBuilder", engine.Name(engine.Type("System.Text.StringBuilder")), "Name");
            Check.Equal("System.Int32, mscorlib", engine.TypeName(TypeCodes.OV_INT32), "NetTypeName");
            Check.Equal("System.Text.StringBuilder, mscorlib", engine.TypeName(builder | unchecked((int)0xF0000000)), "NetTypeName cuts the rank");
            INetBox type = engine.TypeObject(builder);
            Check.Equal("StringBuilder", engine.Plain(engine.Member(type, "Name")), "GetType(StringBuilder).Name");
            Check.True(engine.TypeObject(0x5F00001) == null && engine.TypeObject(0x4800002) == null && engine.TypeObject(0x4100003) == null, "no .NET type for the engine's own");
            Check.Equal(0, engine.Validate(builder, "NoSuchMember"), "Validate of a missing member");
            Check.Equal(TypeCodes.OV_BOX, engine.Validate(builder, "Append"), "Validate of a member");
        }

        [Case]
        public static void ImportsAndContexts()
        {
            Engine engine = new Engine();
            INetType found;
            Check.Equal(-1, engine.Resolve("StringBuilder", out found, null), "not without its namespace");
            Check.True(found == null, "no type");
            INetContext module = engine.NewContext(engine.Context);
            engine.Import(module, "System.Text");
            Check.True(engine.Resolve("StringBuilder", out found, module) > 0, "through the module's import");
            Check.True(engine.Resolve("Collections.ArrayList", out found, module) > 0, "a namespace below an import");
            Check.Equal(1, engine.AddAssembly(engine.Context, engine.LoadAssembly("System")), "AddAssembly of System");
            engine.Import(module, "System.Threading");
            engine.Import(module, "System.Timers");
            Check.Equal(-2, engine.Resolve("Timer", out found, module), "Timer is in two imports");
            engine.Drop(module);
            Check.Equal(-1, engine.Resolve("StringBuilder", out found, module), "a detached context has no imports");
            Check.Equal(ErrorNumbers.CannotOpenFile, Engine.Failure(Catch(delegate { engine.LoadAssembly("NoSuchAssembly"); }), null).Number, "an assembly that is not there");
        }

        static Exception Catch(Step step)
        {
            try {
                step();
            } catch (Exception thrown) {
                return thrown;
            }
            throw new Failed("nothing was thrown");
        }

        [Case]
        public static void TypesAreCreatableConnectedAndRelated()
        {
            Engine engine = new Engine();
            INetType builder = engine.Type("System.Text.StringBuilder");
            Check.True(engine.Createable(builder), "StringBuilder");
            Check.True(engine.Createable(engine.Type("TimeSpan")), "a Structure");
            Check.True(!engine.Createable(engine.Type("Math")) && !engine.Createable(engine.Type("System.IO.Stream")), "Math and Stream");
            Check.Equal(0L, engine.Cookie(engine.Code(builder)), "no cookie yet");
            engine.Connect(builder, 42);
            Check.Equal(42L, engine.Cookie(engine.Code(builder)), "the cookie");
            engine.Disconnect(builder);
            Check.Equal(0L, engine.Cookie(engine.Code(builder)), "no cookie after Disconnect");
            Check.True(engine.TypeIsA(engine.Type("System.IO.MemoryStream"), engine.Code(engine.Type("System.IO.Stream"))), "a MemoryStream is a Stream");
            Check.True(!engine.TypeIsA(builder, engine.Code(engine.Type("System.IO.Stream"))), "a StringBuilder is not");
            Check.True(engine.Keywords(builder).Contains(".Append "), "Keywords");
        }

        [Case]
        public static void NameListsForCodeInsight()
        {
            Engine engine = new Engine();
            engine.AddAssembly(engine.Context, engine.LoadAssemblyFile(Runner.FixturePath));
            object[][] cases = {
                new object[] { NameLists.QE_FLAG_NAMESPACES, "System", "Collections O\r\n", "StringComparison" },
                new object[] { NameLists.QE_FLAG_TYPES, "System.Text", "StringBuilder H\r\n", "Text O" },
                new object[] { NameLists.QE_FLAG_TYPES, "", "DayOfWeek F\r\n", "Append" },
                new object[] { NameLists.QE_FLAG_MEMBERS, "System.Text.StringBuilder", "Append A\r\n", "Text O" },
                new object[] { NameLists.QE_FLAG_MEMBERS, "System.Text.StringBuilder", "Length B\r\n", "get_Length" },
                new object[] { NameLists.QE_FLAG_MEMBER, "String|length", "Length B\r\n", "Chars" },
                new object[] { NameLists.QE_FLAG_SIGNATURES, "Ledger.Account|TryWithdraw", "TryWithdraw(amount As Decimal, ByRef left As Decimal) As Boolean A\r\n", "Deposit" },
                new object[] { NameLists.QE_FLAG_TYPENAME, "Ledger.Amount", "Ledger.Amount J\r\n", "Account" },
                new object[] { NameLists.QE_FLAG_ASSEMBLIES, "", "Ledger N\r\n", "Append" },
                new object[] { NameLists.QE_FLAG_MEMBER | NameLists.QE_FLAG_EVENTS, "Ledger.Account", "Changed D\r\n", "Deposit" },
                new object[] { NameLists.QE_FLAG_MEMBER | NameLists.QE_FLAG_STATIC, "Ledger.Account", "Total A\r\n", "Deposit" },
                new object[] { NameLists.QE_FLAG_MEMBER, "Ledger.Currency", "Yen E\r\n", "Deposit" },
                new object[] { NameLists.QE_FLAG_MEMBER, "Ledger.Account", "Item C\r\n", "Item B" },
                new object[] { NameLists.QE_FLAG_TYPES | NameLists.QE_FLAG_CREATEABLE, "System.IO", "MemoryStream H\r\n", "Stream H" },
            };
            foreach (object[] each in cases) {
                string list = engine.Names(engine.Context, (int)each[0], (string)each[1]);
                string what = "list " + each[0] + " of \"" + each[1] + "\"";
                Check.True(list.StartsWith((string)each[2]) || list.Contains("\n" + (string)each[2]), what + " has " + each[2]);
                // A line is a name, a blank and a letter: what is absent is neither a whole line nor a line's name.
                string absent = (string)each[3];
                bool found = false;
                foreach (string line in list.Split(new string[] { "\r\n" }, StringSplitOptions.None))
                    found |= line == absent || line.StartsWith(absent + " ");
                Check.True(!found, what + " lacks " + absent);
            }
        }

        [Case]
        public static void AssembliesByNameAndPath()
        {
            Engine engine = new Engine();
            Check.True(engine.AssemblyName(Runner.FixturePath).StartsWith("Ledger, Version=1.2.3.4"), "GetAssemblyName");
            object[][] cases = {
                new object[] { "Ledger, Version=1.0.0.0", "ledger, Version=2.0.0.0", true, false },
                new object[] { "Ledger, Version=2.0.0.0", "Ledger, Version=1.0.0.0", true, true },
                new object[] { "Ledger", "Journal", false, false },
                new object[] { "Ledger, PublicKeyToken=b77a5c561934e089", "Ledger, PublicKeyToken=31bf3856ad364e35", false, false },
            };
            foreach (object[] each in cases) {
                Check.Equal(each[2], engine.Match((string)each[0], (string)each[1]), "ReferenceMatch " + each[0] + " " + each[1]);
                Check.Equal(each[3], engine.Better((string)each[0], (string)each[1]), "ReferenceBetter " + each[0] + " " + each[1]);
            }
            // Where the runtime has no global cache the list is empty; where it has one, the core library is in it.
            string cache = engine.Cache("mscorlib");
            Check.True(cache == "" || cache.StartsWith("mscorlib,"), "GAC: " + cache);
        }

        [Case]
        public static void ErrorsBecomeExceptionsAndBack()
        {
            Engine engine = new Engine();
            INetBox divide = engine.ComException(ErrorNumbers.DivideByZero, "", "Divide by zero.");
            Check.Equal("System.DivideByZeroException: Divide by zero.", engine.Plain(engine.Member(divide, "ToString")), "ex.ToString()");
            Check.True(engine.IsA(divide, engine.Code(engine.Type("ArithmeticException"))), "Catch ex As ArithmeticException");
            Check.Equal(ErrorNumbers.DivideByZero, engine.RaiseError(divide).Number, "thrown back");
            INetBox raised = engine.ComException(1234, "ledger", "no such account");
            Raised back = engine.RaiseError(raised);
            Check.Equal(1234, back.Number, "Err.Number of Err.Raise");
            Check.Equal("no such account", back.Message, "its description");
            Check.Equal("ledger", engine.Plain(engine.Member(raised, "Source")), "ex.Source");
            // An engine error is caught as the exception that means the same, and keeps its number.
            object[][] kinds = {
                new object[] { 10082, "System.InvalidCastException" },      // Type mismatch for parameter #2.
                new object[] { 10538, "System.InvalidCastException" },      // Operand/operator type mismatch.
                new object[] { 10022, "System.IndexOutOfRangeException" },  // Array is not dimensioned.
                new object[] { 10024, "System.ArgumentException" },         // Array lower bound is larger than upper bound.
                new object[] { 10106, "System.IO.FileNotFoundException" },  // Source file could not be opened.
                new object[] { 10101, "System.IO.IOException" },            // File could not be killed.
                new object[] { 10050, "System.IO.IOException" },            // Record length exceeded.
                new object[] { 10053, "System.IO.EndOfStreamException" },   // Attempt to read past end-of-file.
                new object[] { 10013, "System.Runtime.InteropServices.COMException" },  // Macro/module does not exist.
                new object[] { 10071, "System.Runtime.InteropServices.COMException" },  // Resume ... in an On Error handler.
                new object[] { 10009, "System.Runtime.InteropServices.COMException" },  // Invalid '#Uses module dependency.
                new object[] { 10010, "System.Runtime.InteropServices.COMException" },  // Macro is already running.
            };
            foreach (object[] each in kinds) {
                INetBox made = engine.ComException((int)each[0], "", "");
                Check.Equal(each[1], engine.TypeNameOf(made, true), "the exception for " + each[0]);
                Check.Equal(each[0], engine.RaiseError(made).Number, "the number of " + each[0]);
            }
            INetBox overflow = engine.New(engine.Type("OverflowException"));
            Check.Equal(ErrorNumbers.Overflow, engine.RaiseError(overflow).Number, "Throw New OverflowException");
            Check.Equal(ErrorNumbers.ObjectIsNothing, engine.RaiseError(engine.Helper.CreateBox()).Number, "an empty box");
            engine.Cleanup();
        }
    }
}
