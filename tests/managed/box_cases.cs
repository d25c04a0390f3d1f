// Boxes: what they hold, arrays and their bounds, enumeration, copies, and delegates that call the script back.
using System;
using System.Collections.Generic;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class BoxCases
    {
        [Case]
        public static void AnEmptyBoxIsNothing()
        {
            Engine engine = new Engine();
            INetBox empty = engine.Helper.CreateBox();
            Check.True(engine.Value(empty) is System.Runtime.InteropServices.DispatchWrapper && engine.Plain(empty) == null, "GetValue gives a null object");
            Check.True(engine.Test(empty, "IsNothing") && !engine.Test(empty, "IsMissing"), "IsNothing, not IsMissing");
            Check.Equal("Nothing", engine.Text(empty), "its text");
            Check.Equal("Nothing", engine.TypeNameOf(empty, false), "its type name");
            Check.Equal(0, engine.Rank(empty), "its rank");
            INetBox missing = engine.Box(System.Reflection.Missing.Value);
            Check.True(engine.Test(missing, "IsMissing"), "a missing argument");
            INetBox number = engine.Box(5);
            Check.True(!engine.Test(number, "IsReference") && !engine.Test(number, "IsArray") && !engine.Test(number, "IsComObject"), "5 is a plain value");
            Check.True(engine.Test(engine.Box("a"), "IsReference"), "a String is a reference");
            Check.Equal("5", engine.Text(number), "the text of 5");
            Check.Equal("System.Int32", engine.TypeNameOf(number, true), "the raw type name");
        }

        [Case]
        public static void ArraysTheirBoundsAndElements()
        {
            Engine engine = new Engine();
            INetBox array = engine.Redim(null, TypeCodes.OV_INT32, 3);
            Check.True(engine.Test(array, "IsArray"), "ReDim makes an array");
            Check.Equal(0, engine.Bound(array, 0, false), "LBound");
            Check.Equal(2, engine.Bound(array, 0, true), "UBound");
            engine.SetElement(array, 7, 1);
            engine.SetElement(array, "8", 2);
            Check.Equal(7, engine.Element(array, 1), "an element");
            array = engine.Redim(array, TypeCodes.OV_INT32, 5);
            Check.Equal(8, engine.Element(array, 2), "ReDim keeps the elements");
            Check.Equal(4, engine.Bound(array, 0, true), "the new UBound");
            int[] values = (int[])engine.Value(array);
            Check.Equal(5, values.Length, "an Integer array travels as one");
            Check.Equal(ErrorNumbers.IndexOutOfRange, Engine.Expect(delegate { engine.Element(array, 5); }).Number, "past the end");
            Check.Equal(ErrorNumbers.WrongIndexCount, Engine.Expect(delegate { engine.Element(array, 1, 1); }).Number, "two indexes for one dimension");
            Check.Equal(ErrorNumbers.IndexOutOfRange, Engine.Expect(delegate { engine.Bound(array, 1, true); }).Number, "a dimension that is not there");
            Check.Equal(ErrorNumbers.ObjectIsNothing, Engine.Expect(delegate { engine.Element(engine.Helper.CreateBox(), 0); }).Number, "indexing Nothing");

            INetBox grid = engine.Redim(null, TypeCodes.OV_STR, 2, 3);
            Check.Equal(2, engine.Rank(grid), "a two-dimensional array");
            engine.SetElement(grid, "x", 1, 2);
            Check.Equal("x", engine.Element(grid, 1, 2), "an element of it");
            INetBox letters = engine.Member(engine.Box("ab"), "ToCharArray");
            Check.Equal("b", ((string[])engine.Value(letters))[1], "a Char array travels as texts");
            INetBox builders = engine.Redim(null, engine.Code(engine.Type("System.Text.StringBuilder")), 1);
            Check.True(engine.Element(builders, 0) is System.Runtime.InteropServices.DispatchWrapper, "a missing object is Nothing");
        }

        [Case]
        public static void EnumerationAndCopies()
        {
            Engine engine = new Engine();
            INetBox list = engine.New(engine.Type("System.Collections.ArrayList"));
            foreach (object item in new object[] { 1, "two", 3.0 }) engine.Member(list, "Add", item);
            List<object> items = engine.Each(list);
            Check.Equal(3, items.Count, "three items");
            Check.Equal("two", items[1], "the second");
            Check.Equal(2, engine.Each(engine.Box("ab")).Count, "a String's characters");
            Check.True(engine.Helper.CreateBox().GetEnumerator() == null, "Nothing has no enumerator");
            INetBox copy = engine.Copy(list);
            engine.Member(copy, "Add", 4);
            Check.Equal(4, engine.Plain(engine.Member(list, "Count")), "a class is shared by its copies");
        }

        static string ActionOfInteger(Engine engine)
        {
            return "System.Action`1[[" + engine.TypeName(TypeCodes.OV_INT32) + "]]";
        }

        static INetBox ListOf(Engine engine, params int[] items)
        {
            INetBox list = engine.New(engine.Type("System.Collections.Generic.List`1[[" + engine.TypeName(TypeCodes.OV_INT32) + "]]"));
            foreach (int item in items) engine.Member(list, "Add", item);
            return list;
        }

        [Case]
        public static void AScriptDelegateIsCalledBackOncePerElement()
        {
            Engine engine = new Engine();
            INetBox list = ListOf(engine, 1, 2, 3);
            List<object> seen = new List<object>();
            long cookie = engine.Callback.Register(delegate(object[] arguments) {
                seen.Add(arguments[0]);
                return null;
            });
            INetType action = engine.Type(ActionOfInteger(engine));
            Check.Equal(TypeCodes.OV_NETDELEGATETYPE, engine.Code(action) & 0x0FF00000, "a delegate type's kind");
            INetBox record = null;
            INetBox show = engine.Delegate(ref record, engine.Code(action), cookie);
            engine.Member(list, "ForEach", show);
            Check.Equal(3, engine.Callback.Calls, "ComDelegateInvoke once per element");
            Check.Equal("1 2 3", string.Join(" ", seen.ConvertAll<string>(delegate(object item) { return item.ToString(); }).ToArray()), "the elements in order");

            // The same AddressOf object makes delegates of other types on the same record.
            long counter = engine.Callback.Register(delegate(object[] arguments) { return (int)arguments[0] > 1; });
            INetBox record2 = null;
            INetType predicate = engine.Type("System.Predicate`1[[" + engine.TypeName(TypeCodes.OV_INT32) + "]]");
            INetBox over = engine.Delegate(ref record2, engine.Code(predicate), counter);
            Check.Equal(2, engine.Plain(engine.Member(engine.Member(list, "FindAll", over), "Count")), "FindAll with a script Predicate");

            // When the procedure's module ends, the engine lets the record go, and the delegate fails.
            engine.Release(record);
            Raised gone = Engine.Expect(delegate { engine.Member(list, "ForEach", show); });
            Check.Equal(ErrorNumbers.ObjectIsNothing, gone.Number, "a released delegate");
            engine.Detach();
            Raised detached = Engine.Expect(delegate { engine.Member(list, "FindAll", over); });
            Check.Equal("System.ObjectDisposedException", engine.TypeNameOf(detached.Exception, true), "after the code unit detached");
            INetBox record3 = null;
            Check.Equal(unchecked((int)0x80004003), Engine.Expect(delegate { engine.Delegate(ref record3, engine.Code(action), 0); }).Number, "no cookie");
        }

        [Case]
        public static void APlainAddressOfObjectBecomesADelegateToo()
        {
            Engine engine = new Engine();
            INetBox list = ListOf(engine, 5, 6);
            FakeScriptDelegate procedure = new FakeScriptDelegate();
            engine.Member(list, "ForEach", procedure);
            Check.Equal(2, procedure.Calls.Count, "called once per element");
            Check.Equal(6, procedure.Calls[1][0], "with the element");
            INetBox made = engine.New(engine.Type(ActionOfInteger(engine)), procedure);
            engine.Member(made, "Invoke", 9);
            Check.Equal(9, procedure.Calls[2][0], "New Action(Of Integer)(AddressOf ...)");
        }

        [Case]
        public static void FormatUsesDotNetFormatStrings()
        {
            Engine engine = new Engine();
            object[][] cases = {
                new object[] { 3.14159, "F2", "3.14" },
                new object[] { 1234.5, "N1", "1,234.5" },
                new object[] { new DateTime(2024, 2, 29), "yyyy-MM-dd", "2024-02-29" },
                new object[] { 2.5, "Fixed", "2.50" },
                new object[] { 0, "Yes/No", "No" },
                new object[] { 255, "X", "FF" },
                new object[] { "12", "000", "012" },
            };
            foreach (object[] each in cases)
                Check.Equal(each[2], engine.Format(engine.Box(each[0]), (string)each[1]), "Format(" + each[0] + ", " + each[1] + ")");
            Check.Equal("", engine.Format(engine.Helper.CreateBox(), "F2"), "Nothing");
        }
    }
}
