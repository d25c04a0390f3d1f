// AddHandler and RemoveHandler on COM objects, such as a script's own classes: each handler is a sink of its own on
// the object's connection point. The runtime answers QueryInterface only for the interfaces that a class implements,
// and an event interface is known only when the handler is added, so the sink is a small COM object made here, whose
// Invoke calls the handler and stores what it changed back into ByRef arguments. A sink refers to its source by
// identity only, so that a handler does not keep its source alive.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using ComTypes = System.Runtime.InteropServices.ComTypes;

namespace Orvalex.Basic
{
    public sealed class ComEventSink
    {
        const int S_OK = 0;
        const int E_NOINTERFACE = unchecked((int)0x80004002);
        const int E_NOTIMPL = unchecked((int)0x80004001);
        const int E_POINTER = unchecked((int)0x80004003);
        const int DISP_E_EXCEPTION = unchecked((int)0x80020009);
        const short VT_BYREF = 0x4000;

        static readonly Guid IID_IUnknown = new Guid("00000000-0000-0000-C000-000000000046");
        static readonly Guid IID_IDispatch = new Guid("00020400-0000-0000-C000-000000000046");
        static readonly int VariantSize = IntPtr.Size == 8 ? 24 : 16;

        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        delegate int QueryInterfaceFunction(IntPtr self, ref Guid iid, out IntPtr result);
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        delegate int CountFunction(IntPtr self);
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        delegate int TypeInfoCountFunction(IntPtr self, out int count);
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        delegate int TypeInfoFunction(IntPtr self, int index, int locale, out IntPtr info);
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        delegate int NamesFunction(IntPtr self, ref Guid iid, IntPtr names, int count, int locale, IntPtr ids);
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        delegate int InvokeFunction(IntPtr self, int member, ref Guid iid, int locale, short flags, IntPtr parameters,
                                    IntPtr result, IntPtr exception, IntPtr badArgument);

        // The functions stay alive as long as the process, since any sink may still be called.
        static readonly Delegate[] functions = {
            new QueryInterfaceFunction(QueryInterface), new CountFunction(AddRef), new CountFunction(Release),
            new TypeInfoCountFunction(GetTypeInfoCount), new TypeInfoFunction(GetTypeInfo), new NamesFunction(GetIDsOfNames),
            new InvokeFunction(Invoke)
        };
        static readonly IntPtr vtable = MakeVtable();
        static readonly Dictionary<IntPtr, ComEventSink> live = new Dictionary<IntPtr, ComEventSink>();

        static IntPtr MakeVtable()
        {
            IntPtr table = Marshal.AllocHGlobal(IntPtr.Size * functions.Length);
            for (int index = 0; index < functions.Length; ++index)
                Marshal.WriteIntPtr(table, index * IntPtr.Size, Marshal.GetFunctionPointerForDelegate(functions[index]));
            return table;
        }

        readonly IntPtr native;
        int references;
        public readonly Guid Interface;
        public readonly int Member;
        public readonly IntPtr Source;       // its identity, not counted
        public readonly Invoker Handler;
        public int Cookie;

        // The sink starts with one reference, which its maker owns.
        public ComEventSink(Guid events, int member, IntPtr source, Invoker handler)
        {
            Interface = events;
            Member = member;
            Source = source;
            Handler = handler;
            native = Marshal.AllocHGlobal(IntPtr.Size);
            Marshal.WriteIntPtr(native, vtable);
            references = 1;
            lock (live) live[native] = this;
        }

        public IntPtr Pointer { get { return native; } }

        static ComEventSink Of(IntPtr self)
        {
            lock (live) {
                ComEventSink sink;
                return live.TryGetValue(self, out sink) ? sink : null;
            }
        }

        static int QueryInterface(IntPtr self, ref Guid iid, out IntPtr result)
        {
            result = IntPtr.Zero;
            ComEventSink sink = Of(self);
            if (sink == null) return E_POINTER;
            if (iid != IID_IUnknown && iid != IID_IDispatch && iid != sink.Interface) return E_NOINTERFACE;
            result = self;
            AddRef(self);
            return S_OK;
        }

        static int AddRef(IntPtr self)
        {
            ComEventSink sink = Of(self);
            return sink == null ? 0 : System.Threading.Interlocked.Increment(ref sink.references);
        }

        public static int Release(IntPtr self)
        {
            ComEventSink sink = Of(self);
            if (sink == null) return 0;
            int left = System.Threading.Interlocked.Decrement(ref sink.references);
            if (left == 0) {
                lock (live) live.Remove(self);
                Marshal.FreeHGlobal(self);
            }
            return left;
        }

        static int GetTypeInfoCount(IntPtr self, out int count)
        {
            count = 0;
            return S_OK;
        }

        static int GetTypeInfo(IntPtr self, int index, int locale, out IntPtr info)
        {
            info = IntPtr.Zero;
            return E_NOTIMPL;
        }

        static int GetIDsOfNames(IntPtr self, ref Guid iid, IntPtr names, int count, int locale, IntPtr ids) { return E_NOTIMPL; }

        // The source passes the last argument first.
        static int Invoke(IntPtr self, int member, ref Guid iid, int locale, short flags, IntPtr parameters, IntPtr result,
                          IntPtr exception, IntPtr badArgument)
        {
            ComEventSink sink = Of(self);
            if (sink == null || parameters == IntPtr.Zero) return E_POINTER;
            if (member != sink.Member || sink.Handler.IsReleased) return S_OK;
            try {
                ComTypes.DISPPARAMS passed = (ComTypes.DISPPARAMS)Marshal.PtrToStructure(parameters, typeof(ComTypes.DISPPARAMS));
                object[] arguments = new object[passed.cArgs];
                for (int index = 0; index < arguments.Length; ++index)
                    arguments[index] = Values.FromVariant(Marshal.GetObjectForNativeVariant(ArgumentAt(passed, index)));
                object[] before = (object[])arguments.Clone();
                sink.Handler.Invoke(arguments);
                for (int index = 0; index < arguments.Length; ++index) {
                    IntPtr variant = ArgumentAt(passed, index);
                    if ((Marshal.ReadInt16(variant) & VT_BYREF) != 0 && !Equals(arguments[index], before[index]))
                        StoreThrough(variant, arguments[index]);
                }
                return S_OK;
            } catch (Exception thrown) {
                return Describe(ErrorNumbers.Unwrapped(thrown), exception);
            }
        }

        static IntPtr ArgumentAt(ComTypes.DISPPARAMS passed, int index)
        {
            return new IntPtr(passed.rgvarg.ToInt64() + (long)(passed.cArgs - 1 - index) * VariantSize);
        }

        [DllImport("oleaut32.dll")]
        static extern int VariantClear(IntPtr variant);

        // A new value for what a VT_BYREF VARIANT points to, in the type that it points to.
        public static void StoreThrough(IntPtr reference, object value)
        {
            short type = (short)(Marshal.ReadInt16(reference) & ~VT_BYREF);
            IntPtr target = Marshal.ReadIntPtr(reference, 8);
            switch ((VarEnum)type) {
            case VarEnum.VT_VARIANT:
                VariantClear(target);
                Marshal.GetNativeVariantForObject(Values.ToVariant(value), target);
                return;
            case VarEnum.VT_BOOL: Marshal.WriteInt16(target, (short)(Conversions.ToBool(value) ? -1 : 0)); return;
            case VarEnum.VT_I1: case VarEnum.VT_UI1: Marshal.WriteByte(target, unchecked((byte)Conversions.ToInt64(value))); return;
            case VarEnum.VT_I2: case VarEnum.VT_UI2: Marshal.WriteInt16(target, unchecked((short)Conversions.ToInt64(value))); return;
            case VarEnum.VT_I4: case VarEnum.VT_UI4: case VarEnum.VT_INT: case VarEnum.VT_UINT: case VarEnum.VT_ERROR:
                Marshal.WriteInt32(target, unchecked((int)Conversions.ToInt64(value)));
                return;
            case VarEnum.VT_I8: case VarEnum.VT_UI8: Marshal.WriteInt64(target, Conversions.ToInt64(value)); return;
            case VarEnum.VT_R4: Marshal.StructureToPtr((float)Conversions.ToNumber(value, typeof(float)), target, false); return;
            case VarEnum.VT_R8: Marshal.WriteInt64(target, BitConverter.DoubleToInt64Bits(Conversions.ToDouble(value))); return;
            case VarEnum.VT_DATE: Marshal.WriteInt64(target, BitConverter.DoubleToInt64Bits(Conversions.ToDate(value).ToOADate())); return;
            case VarEnum.VT_CY: Marshal.WriteInt64(target, decimal.ToOACurrency((decimal)Conversions.ToNumber(value, typeof(decimal)))); return;
            case VarEnum.VT_BSTR:
                IntPtr old = Marshal.ReadIntPtr(target);
                Marshal.WriteIntPtr(target, Marshal.StringToBSTR(Conversions.ToText(value)));
                if (old != IntPtr.Zero) Marshal.FreeBSTR(old);
                return;
            default: throw new NotSupportedException("A ByRef argument of type " + (VarEnum)type + " can't be changed by a handler.");
            }
        }

        // Fills in the caller's EXCEPINFO: its texts stand at one, two and three pointers from its start, and the
        // error at seven.
        static int Describe(Exception thrown, IntPtr exception)
        {
            int failure = ErrorNumbers.HResultOf(ErrorNumbers.NumberOf(thrown));
            if (exception == IntPtr.Zero) return failure;
            int unit = IntPtr.Size;
            for (int offset = 0; offset < 8 * unit; offset += 4) Marshal.WriteInt32(exception, offset, 0);
            Marshal.WriteIntPtr(exception, unit, Marshal.StringToBSTR(thrown.Source ?? ""));
            Marshal.WriteIntPtr(exception, 2 * unit, Marshal.StringToBSTR(thrown.Message));
            Marshal.WriteInt32(exception, 7 * unit, failure);
            return DISP_E_EXCEPTION;
        }
    }

    // The sinks of one helper, and how they find their events.
    public sealed class ComEvents
    {
        readonly List<ComEventSink> sinks = new List<ComEventSink>();

        [ComImport, Guid("B196B283-BAB4-101A-B69C-00AA00341D07"), InterfaceType(ComInterfaceType.InterfaceIsIUnknown)]
        interface IProvideClassInfo
        {
            ComTypes.ITypeInfo GetClassInfo();
        }

        [ComImport, Guid("00020400-0000-0000-C000-000000000046"), InterfaceType(ComInterfaceType.InterfaceIsIUnknown)]
        interface IDispatchInfo
        {
            int GetTypeInfoCount();
            ComTypes.ITypeInfo GetTypeInfo(int index, int locale);
        }

        sealed class FoundEvent
        {
            public Guid Interface;
            public int Member;
            public ComTypes.IConnectionPoint Point;
        }

        static IntPtr Identity(object source)
        {
            IntPtr unknown = Marshal.GetIUnknownForObject(source);
            Marshal.Release(unknown);
            return unknown;
        }

        public void AddRemove(object source, string name, Invoker handler, bool add)
        {
            FoundEvent found = Find(source, name);
            IntPtr identity = Identity(source);
            if (add) {
                ComEventSink sink = new ComEventSink(found.Interface, found.Member, identity, handler);
                try {
                    found.Point.Advise(Marshal.GetObjectForIUnknown(sink.Pointer), out sink.Cookie);
                    sinks.Add(sink);
                } finally {
                    ComEventSink.Release(sink.Pointer);
                }
                return;
            }
            // The one that was added last.
            for (int index = sinks.Count - 1; index >= 0; --index) {
                ComEventSink sink = sinks[index];
                if (sink.Source != identity || sink.Interface != found.Interface || sink.Member != found.Member || !sink.Handler.Equals(handler))
                    continue;
                sinks.RemoveAt(index);
                found.Point.Unadvise(sink.Cookie);
                return;
            }
        }

        static FoundEvent Find(object source, string name)
        {
            ComTypes.IConnectionPointContainer container = source as ComTypes.IConnectionPointContainer;
            if (container != null) {
                foreach (ComTypes.ITypeInfo events in SourceInterfaces(source)) {
                    FoundEvent found = FindIn(events, name);
                    if (found == null) continue;
                    container.FindConnectionPoint(ref found.Interface, out found.Point);
                    if (found.Point != null) return found;
                }
            }
            throw new MissingMemberException("'" + Naming.FullName(source) + "' has no event '" + name + "'.");
        }

        // Those of the object's class or, when it does not name that, of all classes of its library.
        static List<ComTypes.ITypeInfo> SourceInterfaces(object source)
        {
            List<ComTypes.ITypeInfo> found = new List<ComTypes.ITypeInfo>();
            IProvideClassInfo provider = source as IProvideClassInfo;
            if (provider != null) AddSources(provider.GetClassInfo(), found);
            if (found.Count > 0) return found;
            IDispatchInfo dispatch = source as IDispatchInfo;
            if (dispatch == null || dispatch.GetTypeInfoCount() == 0) return found;
            ComTypes.ITypeLib library;
            int place;
            dispatch.GetTypeInfo(0, 0).GetContainingTypeLib(out library, out place);
            for (int index = 0; library != null && index < library.GetTypeInfoCount(); ++index) {
                ComTypes.ITypeInfo info;
                library.GetTypeInfo(index, out info);
                AddSources(info, found);
            }
            return found;
        }

        delegate void AttributeStep(ComTypes.TYPEATTR attributes);

        static void WithAttributes(ComTypes.ITypeInfo info, AttributeStep step)
        {
            IntPtr pointer;
            info.GetTypeAttr(out pointer);
            try {
                step((ComTypes.TYPEATTR)Marshal.PtrToStructure(pointer, typeof(ComTypes.TYPEATTR)));
            } finally {
                info.ReleaseTypeAttr(pointer);
            }
        }

        static void AddSources(ComTypes.ITypeInfo coclass, List<ComTypes.ITypeInfo> found)
        {
            if (coclass == null) return;
            WithAttributes(coclass, delegate(ComTypes.TYPEATTR attributes) {
                if (attributes.typekind != ComTypes.TYPEKIND.TKIND_COCLASS) return;
                for (int index = 0; index < attributes.cImplTypes; ++index) {
                    ComTypes.IMPLTYPEFLAGS flags;
                    coclass.GetImplTypeFlags(index, out flags);
                    if ((flags & ComTypes.IMPLTYPEFLAGS.IMPLTYPEFLAG_FSOURCE) == 0) continue;
                    int reference;
                    ComTypes.ITypeInfo events;
                    coclass.GetRefTypeOfImplType(index, out reference);
                    coclass.GetRefTypeInfo(reference, out events);
                    found.Add(events);
                }
            });
        }

        // The description of a script's events lists them, but looks up no names.
        static FoundEvent FindIn(ComTypes.ITypeInfo events, string name)
        {
            FoundEvent found = null;
            WithAttributes(events, delegate(ComTypes.TYPEATTR attributes) {
                if (attributes.typekind != ComTypes.TYPEKIND.TKIND_DISPATCH) return;
                for (int index = 0; index < attributes.cFuncs && found == null; ++index) {
                    IntPtr pointer;
                    events.GetFuncDesc(index, out pointer);
                    int member = ((ComTypes.FUNCDESC)Marshal.PtrToStructure(pointer, typeof(ComTypes.FUNCDESC))).memid;
                    events.ReleaseFuncDesc(pointer);
                    string own, text, file;
                    int context;
                    events.GetDocumentation(member, out own, out text, out context, out file);
                    if (string.Compare(own, name, StringComparison.OrdinalIgnoreCase) != 0) continue;
                    found = new FoundEvent();
                    found.Interface = attributes.guid;
                    found.Member = member;
                }
            });
            return found;
        }
    }
}
