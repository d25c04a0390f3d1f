// A class library of the tests' own, loaded from its file: overloads, named and ByRef arguments, indexed properties,
// a Structure, an enum, events and exceptions.
using System;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class LedgerLibrary
    {
        static Engine WithLedger(out INetType account)
        {
            Engine engine = new Engine();
            Check.Equal(1, engine.AddAssembly(engine.Context, engine.LoadAssemblyFile(Runner.FixturePath)), "AddAssembly");
            Check.True(engine.Import(engine.Context, "Ledger"), "AddImport");
            account = engine.Type("Account");
            return engine;
        }

        [Case]
        public static void OverloadsAreChosenByTheArguments()
        {
            INetType type;
            Engine engine = WithLedger(out type);
            INetBox account = engine.New(type, "Ann");
            int code = engine.Code(type);
            object[][] cases = {
                new object[] { "Integer", new object[] { 5 } },
                new object[] { "Integer", new object[] { (short)5 } },
                new object[] { "Double", new object[] { 1.5 } },
                new object[] { "memo", new object[] { "memo", 3 } },
            };
            foreach (object[] each in cases)
                Check.Equal(each[0], engine.Plain(engine.Invoke(account, code, "deposit", Engine.Method, (object[])each[1])), "Deposit of " + ((object[])each[1])[0]);
            Check.Equal(14.5m, engine.Plain(engine.Invoke(account, code, "Balance", Engine.Get)), "the balance");
            Raised none = Engine.Expect(delegate { engine.Invoke(account, code, "Deposit", Engine.Method, engine.New(engine.Type("System.Text.StringBuilder"))); });
            Check.Equal(ErrorNumbers.TypeMismatch, none.Number, "no overload takes a StringBuilder");
        }

        [Case]
        public static void NamedOptionalParamArrayAndByRefArguments()
        {
            INetType type;
            Engine engine = WithLedger(out type);
            INetBox account = engine.New(type, "Ann");
            int code = engine.Code(type);
            Check.Equal("id:     Ann?", engine.Plain(engine.InvokeNamed(account, code, "Describe", new string[] { "suffix" }, "id", "?")), "a named argument after a positional one");
            Check.Equal("id:Ann!", engine.Plain(engine.InvokeNamed(account, code, "Describe", new string[] { "Width", "prefix" }, 2, "id")), "named arguments only");
            Check.Equal(6, engine.Plain(engine.OnTypeCall(type, "Total", Engine.Method, 1, 2, 3)), "a ParamArray");
            Check.Equal(0, engine.Plain(engine.OnTypeCall(type, "Total", Engine.Method)), "an empty ParamArray");
            Raised unknown = Engine.Expect(delegate { engine.InvokeNamed(account, code, "Describe", new string[] { "colour" }, "red"); });
            Check.Equal(ErrorNumbers.NamedParameter, unknown.Number, "an unknown name");

            engine.Invoke(account, code, "Deposit", Engine.Method, 10);
            INetBox[] after;
            Check.Equal(true, engine.Plain(engine.InvokeByRef(account, code, "TryWithdraw", new object[] { 4, 0 }, out after)), "TryWithdraw");
            Check.Equal(6m, engine.Plain(after[1]), "the ByRef argument is written back");
            INetBox amount = engine.Box(4);
            INetBox[] unchanged;
            engine.InvokeByRef(account, code, "TryWithdraw", new object[] { amount, 0 }, out unchanged);
            Check.True(ReferenceEquals(amount, unchanged[0]), "a ByVal argument keeps its box");
            INetBox[] swapped;
            engine.OnTypeCall(type, "Swap", Engine.Method, "x", "y");
            INetBox first = engine.Box("x"), second = engine.Box("y");
            INetBox ignored = null;
            swapped = new INetBox[] { first, second };
            engine.Helper.BoxInvokeMember(null, code, "Swap", (short)(Engine.Method | Engine.OnType), ref swapped, null, ref ignored);
            Check.Equal("y", engine.Plain(swapped[0]), "Swap's first");
            Check.Equal("x", engine.Plain(swapped[1]), "Swap's second");
            Check.Equal("x", engine.Plain(first), "the caller's own box is not changed in place");
        }

        [Case]
        public static void IndexedPropertiesAndTheDefaultMember()
        {
            INetType type;
            Engine engine = WithLedger(out type);
            INetBox account = engine.New(type);
            int code = engine.Code(type);
            engine.Invoke(account, code, "Deposit", Engine.Method, 1);
            engine.Invoke(account, code, "Deposit", Engine.Method, 2);
            // account.Item(1) = 9 sends the value first, then the index.
            engine.Invoke(account, code, "Item", Engine.Put, 9, 1);
            Check.Equal(9m, engine.Plain(engine.Invoke(account, code, "Item", Engine.Get, 1)), "Item(1)");
            Check.Equal(1m, engine.Plain(engine.Invoke(account, code, "", Engine.Get, 0)), "the default member");
            engine.Invoke(account, code, "Owner", Engine.Put, "Bo");
            Check.Equal("Bo", engine.Plain(engine.Invoke(account, code, "owner", Engine.Get)), "a field");
            // CallByName(account, "Owner", vbLet, "Cy") sends the value last.
            engine.Invoke(account, TypeCodes.OV_BOX, "Owner", unchecked((short)(0x8000 | 4)), "Cy");
            Check.Equal("Cy", engine.Plain(engine.Invoke(account, TypeCodes.OV_BOX, "Owner", unchecked((short)(0x8000 | 2)))), "CallByName");
            Check.Equal(10m, engine.Plain(engine.Invoke(account, code, "Balance", Engine.Get)), "the balance");
        }

        [Case]
        public static void AStructureAndAnEnum()
        {
            INetType type;
            Engine engine = WithLedger(out type);
            INetType currency = engine.Type("Currency");
            Check.Equal(TypeCodes.OV_NETENUMTYPE, engine.Code(currency) & 0x0FF00000, "an enum's kind");
            INetBox yen = engine.OnTypeCall(currency, "Yen", Engine.Get);
            Check.Equal(3, engine.Plain(yen), "an enum travels as its number");
            Check.Equal("Currency", engine.TypeNameOf(yen, false), "its type name");

            INetType amountType = engine.Type("Amount");
            int code = engine.Code(amountType);
            Check.Equal(TypeCodes.OV_NETRECTYPE, code & 0x0FF00000, "a Structure's kind");
            INetBox amount = engine.New(amountType, 2.5, yen);
            INetBox copy = engine.Copy(amount);
            engine.Invoke(amount, code, "Double", Engine.Method);
            Check.Equal(5m, engine.Plain(engine.Invoke(amount, code, "Value", Engine.Get)), "the method changed the variable");
            Check.Equal(2.5m, engine.Plain(engine.Invoke(copy, code, "Value", Engine.Get)), "not its copy");
            // Dim fresh As Amount holds Nothing until it is assigned; its members see a new Structure.
            INetBox fresh = engine.Helper.CreateBox();
            engine.Invoke(fresh, code, "Value", Engine.Put, 7);
            Check.Equal(7m, engine.Plain(engine.Invoke(fresh, code, "Value", Engine.Get)), "a field of a new Structure");
            INetBox account = engine.New(type);
            Check.Equal("Yen", engine.Plain(engine.Invoke(account, engine.Code(type), "Deposit", Engine.Method, amount)), "a Structure as an argument");
        }

        [Case]
        public static void EventsCallTheScriptBack()
        {
            INetType type;
            Engine engine = WithLedger(out type);
            INetBox account = engine.New(type, "Ann");
            int code = engine.Code(type);
            decimal seen = -1;
            long cookie = engine.Callback.Register(delegate(object[] arguments) {
                seen = (decimal)arguments[1];
                return null;
            });
            INetBox record = null;
            INetBox handler = engine.EventDelegate(ref record, account, "Changed", cookie);
            Check.True(record != null, "the engine's record is made");
            engine.Handler(account, "changed", handler, true);
            engine.Invoke(account, code, "Deposit", Engine.Method, 4);
            Check.Equal(4m, seen, "the handler saw the balance");
            engine.Handler(account, "Changed", handler, false);
            engine.Invoke(account, code, "Deposit", Engine.Method, 1);
            Check.Equal(4m, seen, "a removed handler is not called");

            // A plain AddressOf object as the handler of an EventHandler.
            FakeScriptDelegate closed = new FakeScriptDelegate();
            engine.Handler(account, "Closed", engine.Box(closed), true);
            engine.Invoke(account, code, "Close", Engine.Method);
            Check.Equal(1, closed.Calls.Count, "Closed was handled");
            Raised none = Engine.Expect(delegate { engine.Handler(account, "Opened", handler, true); });
            Check.Equal(ErrorNumbers.NoSuchMember, none.Number, "an event that is not there");
        }

        [Case]
        public static void AnExceptionOfTheLibraryBecomesABox()
        {
            INetType type;
            Engine engine = WithLedger(out type);
            INetBox account = engine.New(type);
            Raised raised = Engine.Expect(delegate { engine.Invoke(account, engine.Code(type), "Fail", Engine.Method); });
            Check.Equal("The account is closed.", raised.Message, "the message");
            Check.Equal(unchecked((int)0x80131509), raised.Number, "the HRESULT of an InvalidOperationException");
            Check.Equal("System.InvalidOperationException", engine.TypeNameOf(raised.Exception, true), "the type");
            Check.Equal("The account is closed.", engine.Plain(engine.Member(raised.Exception, "Message")), "Message of the box");
        }
    }
}
