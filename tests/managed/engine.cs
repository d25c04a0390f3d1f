// The engine's side of the helper, as the engine's wrappers make each call: which arguments they pass, how they box
// values, and what they do with failures. Every call is recorded, so that a test can show which members were reached.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    // What the engine raises when a call fails: the HRESULT carries the error number.
    public sealed class Raised : Exception
    {
        public readonly int Number;
        public readonly INetBox Exception;

        public Raised(int number, string message, INetBox exception) : base(message)
        {
            Number = number;
            Exception = exception;
        }
    }

    // The engine's ComCallback: script procedures by cookie.
    public sealed class FakeCallback : ICOMCallback
    {
        public delegate object Procedure(object[] arguments);
        readonly Dictionary<long, Procedure> procedures = new Dictionary<long, Procedure>();
        public int Calls;

        public long Register(Procedure procedure)
        {
            long cookie = 1000 + procedures.Count;
            procedures[cookie] = procedure;
            return cookie;
        }

        // As OV_ComCallback does: the boxes' values go to the procedure, ByRef changes come back in new boxes.
        public void ComDelegateInvoke(long cookie, ref INetBox[] arguments, ref INetBox result)
        {
            ++Calls;
            object[] values = new object[arguments.Length];
            for (int index = 0; index < values.Length; ++index) values[index] = arguments[index].GetValue();
            object returned = procedures[cookie](values);
            for (int index = 0; index < values.Length; ++index) {
                INetBox changed = new NetBox();
                changed.SetValue(values[index]);
                arguments[index] = changed;
            }
            if (returned != null) {
                result = new NetBox();
                result.SetValue(returned);
            }
        }
    }

    // A script's AddressOf object that reaches .NET code as a plain value.
    public sealed class FakeScriptDelegate : IDelegate
    {
        public readonly List<object[]> Calls = new List<object[]>();
        public object Returns;

        public object Invoke(object[] arguments)
        {
            Calls.Add((object[])arguments.Clone());
            return Returns;
        }
    }

    public sealed class Engine
    {
        public static readonly HashSet<string> Reached = new HashSet<string>();

        public const short Method = 0, Get = 1, Put = 2, OnType = 16, ByName = unchecked((short)0x8000);

        public readonly INetUtil Helper;
        public readonly FakeCallback Callback = new FakeCallback();
        public readonly INetContext Context;

        // As the engine starts the helper: versions, compatibility, callback, and a project context that sees the
        // core library.
        public Engine()
        {
            Helper = new NetUtil();
            if (Version().CompareTo("2.9.30.53") < 0 || !Compatible("9.30.101/64W<1400>")) throw new InvalidOperationException("The helper was refused.");
            Note("AttachCallback");
            Helper.AttachCallback(Callback);
            Context = NewContext(null);
            AddAssembly(Context, LoadAssembly("mscorlib"));
        }

        static void Note(string member) { Reached.Add(member); }

        static int NumberOf(int failure)
        {
            return (failure & unchecked((int)0xFFFF0000)) == unchecked((int)0x800A0000) ? failure & 0xFFFF : failure;
        }

        // The error mapper: a failure, or an exception box that is thrown back for its HRESULT.
        public static Raised Failure(Exception thrown, INetBox exception)
        {
            EngineError error = thrown as EngineError;
            if (error == null) throw thrown;
            return new Raised(NumberOf(error.HResultValue), error.Message, exception);
        }

        static void RaiseBox(INetBox exception)
        {
            try {
                Note("ThrowException");
                exception.ThrowException();
            } catch (Exception thrown) {
                throw Failure(thrown, exception);
            }
            throw new InvalidOperationException("An exception box threw nothing.");
        }

        // _NetUtil

        public string Version() { Note("Version"); return Helper.Version; }
        public bool Compatible(string engine) { Note("CompatibilityCheck"); return Helper.CompatibilityCheck(engine); }
        public void Detach() { Note("AttachCallback"); Helper.AttachCallback(null); }
        public void Cleanup() { Note("Cleanup"); Helper.Cleanup(); }
        public INetContext NewContext(INetContext parent) { Note("CreateNetContext"); return Helper.CreateNetContext(parent); }

        // What getboxed gives for an engine value: a new box that holds its VARIANT.
        public INetBox Box(object value)
        {
            Note("CreateBox");
            INetBox box = Helper.CreateBox();
            Note("SetValue");
            box.SetValue(value);
            return box;
        }

        public object Value(INetBox box)
        {
            if (box == null) return Values.Nothing;
            Note("GetValue");
            try {
                return box.GetValue();
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        // A value as a test compares it: Nothing is null.
        public object Plain(INetBox box)
        {
            object value = Value(box);
            DispatchWrapper nothing = value as DispatchWrapper;
            return nothing != null ? nothing.WrappedObject : value;
        }

        public int Resolve(string name, out INetType type, INetContext context)
        {
            Note("NetTypeResolve");
            type = null;
            return Helper.NetTypeResolve(context ?? Context, name, ref type);
        }

        public INetType Type(string name)
        {
            INetType type;
            int code = Resolve(name, out type, null);
            if (code == -1 || code == -2 || type == null) throw new InvalidOperationException("No type " + name);
            return type;
        }

        public int Code(INetType type) { Note("VT"); return type.VT; }
        public string Name(INetType type) { Note("Name"); return type.Name; }

        // The engine boxes its arguments, the assigned value first, and stores changed ByRef ones back.
        INetBox Call(INetBox box, int code, string member, short kind, object[] arguments, string[] names, INetType onType,
                     out INetBox[] after)
        {
            INetBox[] boxes = new INetBox[arguments.Length];
            for (int index = 0; index < boxes.Length; ++index) {
                INetBox given = arguments[index] as INetBox;
                boxes[index] = given ?? Box(arguments[index]);
            }
            INetBox exception = null;
            INetBox result;
            try {
                if (onType != null) {
                    Note("InvokeMember");
                    result = onType.InvokeMember(box, member, kind, ref boxes, names, ref exception);
                } else {
                    Note("BoxInvokeMember");
                    result = Helper.BoxInvokeMember(box, code, member, kind, ref boxes, names, ref exception);
                }
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
            if (exception != null) RaiseBox(exception);
            after = boxes;
            return result;
        }

        public INetBox Invoke(INetBox box, int code, string member, short kind, params object[] arguments)
        {
            INetBox[] after;
            return Call(box, code, member, kind, arguments, null, null, out after);
        }

        public INetBox InvokeNamed(INetBox box, int code, string member, string[] names, params object[] arguments)
        {
            INetBox[] after;
            return Call(box, code, member, Method, arguments, names, null, out after);
        }

        // With the boxes as the helper left them, for ByRef arguments.
        public INetBox InvokeByRef(INetBox box, int code, string member, object[] arguments, out INetBox[] after)
        {
            return Call(box, code, member, Method, arguments, null, null, out after);
        }

        public INetBox Member(INetBox box, string member, params object[] arguments)
        {
            return Invoke(box, TypeCodes.OV_BOX, member, Method, arguments);
        }

        public INetBox OnTypeCall(INetType type, string member, short kind, params object[] arguments)
        {
            INetBox[] after;
            return Call(null, Code(type), member, (short)(kind | OnType), arguments, null, type, out after);
        }

        public INetBox New(INetType type, params object[] arguments) { return OnTypeCall(type, null, Method, arguments); }

        public int Validate(int code, string member)
        {
            Note("Validate");
            return Helper.Validate(code, member, Get, null, null);
        }

        public INetBox Cast(INetBox box, short castop, int code)
        {
            Note("BoxCast");
            try {
                return Helper.BoxCast(box, castop, code);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        public bool IsA(INetBox box, int code) { Note("BoxIsAVT"); return Helper.BoxIsAVT(box, code); }
        public bool TypeIsA(INetType type, int code) { Note("NetTypeIsAVT"); return Helper.NetTypeIsAVT(type, code); }
        public string TypeName(int code) { Note("NetTypeName"); return Helper.NetTypeName(code & TypeCodes.OV_VALUEDESC); }

        // Never for the engine's own COM object, record and enum codes.
        public INetBox TypeObject(int code)
        {
            int kind = (code >> 20) & 0xFFF;
            if (kind == 0x05F || kind == 0x048 || kind == 0x041) return null;
            Note("NetTypeFromVT");
            return Helper.NetTypeFromVT(code & TypeCodes.OV_VALUEDESC);
        }

        public long Cookie(int code) { Note("CookieFromVT"); return Helper.CookieFromVT(code & TypeCodes.OV_VALUEDESC); }
        public void Connect(INetType type, long cookie) { Note("Connect"); type.Connect(cookie); }
        public void Disconnect(INetType type) { Note("Disconnect"); type.Disconnect(); }
        public bool Createable(INetType type) { Note("Createable"); return type.Createable(); }
        public string Keywords(INetType type) { Note("Keywords"); return type.Keywords(); }

        public INetBox ComException(int number, string source, string message)
        {
            Note("CreateCOMException");
            return Helper.CreateCOMException(number, source, message, "", 0);
        }

        public Raised RaiseError(INetBox exception)
        {
            Note("RaiseError");
            try {
                Helper.RaiseError(exception);
            } catch (Exception thrown) {
                return Failure(thrown, exception);
            }
            return null;
        }

        public string Format(INetBox box, string style)
        {
            Note("BoxFormat");
            try {
                return Helper.BoxFormat(box, style);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        public INetBox Redim(INetBox slot, int elementCode, params int[] lengths)
        {
            Note("RedimArray");
            INetBox exception = null;
            slot = slot ?? Helper.CreateBox();
            Helper.RedimArray(ref slot, elementCode & TypeCodes.OV_VALUEDESC, lengths, ref exception);
            if (exception != null) RaiseBox(exception);
            return slot;
        }

        // The engine keeps one record for each AddressOf object.
        public INetBox Delegate(ref INetBox record, int code, long cookie)
        {
            Note("ManageNetDelegates");
            try {
                return Helper.ManageNetDelegates(ref record, code, cookie);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        public INetBox EventDelegate(ref INetBox record, INetBox source, string name, long cookie)
        {
            Note("ManageNetDelegates2");
            return Helper.ManageNetDelegates2(ref record, source, name, cookie);
        }

        public void Release(INetBox record) { Note("ReleaseNetDelegates"); Helper.ReleaseNetDelegates(record); }

        public void Handler(INetBox source, string name, INetBox handler, bool add)
        {
            Note("AddRemoveHandler");
            try {
                Helper.AddRemoveHandler(source, name, handler, add);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        public object LoadAssembly(string name) { Note("LoadAssembly"); return Helper.LoadAssembly(name); }
        public object LoadAssemblyFile(string path) { Note("LoadAssemblyFile"); return Helper.LoadAssemblyFile(path); }
        public string AssemblyName(string path) { Note("GetAssemblyName"); return Helper.GetAssemblyName(path); }
        public string Cache(string filter) { Note("GAC"); return Helper.GAC(filter); }
        public bool Match(string first, string second) { Note("ReferenceMatch"); return Helper.ReferenceMatch(first, second); }
        public bool Better(string first, string second) { Note("ReferenceBetter"); return Helper.ReferenceBetter(first, second); }

        // _NetContext: 1 when added, -1 when refused.
        public int AddAssembly(INetContext context, object assembly)
        {
            Note("AddAssembly");
            return context.AddAssembly(1, 0, assembly) ? 1 : -1;
        }

        public bool Import(INetContext context, string prefix) { Note("AddImport"); return context.AddImport(prefix); }
        public void Drop(INetContext context) { Note("Detach"); context.Detach(); }
        public string Names(INetContext context, int flags, string prefix) { Note("NetNames"); return context.NetNames(flags, prefix, ""); }

        // _Box, through the engine's box wrappers.

        public bool Test(INetBox box, string which)
        {
            Note(which);
            switch (which) {
            case "IsArray": return box.IsArray();
            case "IsComObject": return box.IsComObject();
            case "IsError": return box.IsError();
            case "IsMissing": return box.IsMissing();
            case "IsNothing": return box.IsNothing();
            default: return box.IsReference();
            }
        }

        public INetBox Monadic(INetBox box, MonadicOp op)
        {
            Note("ExecMonadicOp");
            try {
                return box.ExecMonadicOp((short)op);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        public INetBox Dyadic(INetBox left, DyadicOp op, INetBox right)
        {
            Note("ExecDyadicOp");
            try {
                return left.ExecDyadicOp((short)op, right);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        public bool Boolean(INetBox left, DyadicOp op, INetBox right)
        {
            Note("ExecBooleanOp");
            try {
                return left.ExecBooleanOp((short)op, right);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        // A compound assignment; unless the target is of type Box, the result must still be of its type.
        public void Assign(INetBox slot, int targetCode, AssignOp op, INetBox right)
        {
            Note("ExecAssignOp");
            try {
                slot.ExecAssignOp((short)op, right);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
            if (targetCode != TypeCodes.OV_BOX && !IsA(slot, targetCode)) throw new Raised(ErrorNumbers.TypeMismatch, "Type mismatch.", null);
        }

        public string Text(INetBox box) { if (box == null) return "Nothing"; Note("ToString2"); return box.ToString2(); }
        public string TypeNameOf(INetBox box, bool raw) { if (box == null) return "Nothing"; Note("GetTypeName"); return box.GetTypeName(raw); }

        public int Bound(INetBox box, short dimension, bool upper)
        {
            Note(upper ? "GetUBound" : "GetLBound");
            try {
                return upper ? box.GetUBound(dimension) : box.GetLBound(dimension);
            } catch (Exception thrown) {
                throw Failure(thrown, null);
            }
        }

        public int Rank(INetBox box) { Note("GetRank"); return box.GetRank(); }

        public object Element(INetBox box, params int[] indexes)
        {
            Note("GetIndexed");
            INetBox exception = null;
            object value = box.GetIndexed(indexes, ref exception);
            if (exception != null) RaiseBox(exception);
            return value;
        }

        public void SetElement(INetBox box, object value, params int[] indexes)
        {
            Note("SetIndexed");
            INetBox exception = null;
            box.SetIndexed(indexes, ref exception, value);
            if (exception != null) RaiseBox(exception);
        }

        // For Each over a .NET value.
        public List<object> Each(INetBox box)
        {
            Note("GetEnumerator");
            INetBox enumerator = box.GetEnumerator();
            List<object> items = new List<object>();
            if (enumerator == null) return items;
            Note("EnumeratorReset");
            enumerator.EnumeratorReset();
            Note("EnumeratorMoveNext");
            Note("EnumeratorCurrent");
            while (enumerator.EnumeratorMoveNext()) items.Add(Plain(enumerator.EnumeratorCurrent()));
            return items;
        }

        public INetBox Copy(INetBox box) { Note("Copy"); return box.Copy(); }

        public void Dispose(INetBox box)
        {
            if (box == null) return;
            Note("Dispose");
            INetBox exception = null;
            box.Dispose(ref exception);
            if (exception != null) RaiseBox(exception);
        }

        public static Raised Expect(Step step)
        {
            try {
                step();
            } catch (Raised raised) {
                return raised;
            }
            throw new InvalidOperationException("Nothing was raised.");
        }
    }
}
