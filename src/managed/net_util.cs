// The helper itself: one for each code unit that uses .NET. It numbers the types that the engine sees, makes boxes,
// contexts and delegates, and carries out the member calls, casts and conversions that the engine asks for.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;

[assembly: AssemblyTitle("Orvalex Basic .NET helper")]
[assembly: AssemblyCompany("Kestova")]
[assembly: AssemblyProduct("Orvalex Basic")]
[assembly: AssemblyVersion("2.9.30.53")]
[assembly: AssemblyFileVersion("2.9.30.53")]
[assembly: ComVisible(false)]

namespace Orvalex.Basic
{
    [ComVisible(true), ClassInterface(ClassInterfaceType.None)]
    public sealed class NetUtil : INetUtil
    {
        public const string HelperVersion = "2.9.30.53";
        // The generation of the engine that this helper speaks to.
        const string kEngineGeneration = "9.";

        const int kTypeNotFound = -1;
        const int kTypeAmbiguous = -2;

        enum CastOp { CType, Direct, Try }

        internal readonly TypeTable Types = new TypeTable();
        internal readonly NetUtil2 Callback = new NetUtil2();
        readonly ComEvents comEvents = new ComEvents();
        readonly Dictionary<int, long> cookies = new Dictionary<int, long>();

        static NetUtil() { Assemblies.ResolveLoaded(); }

        public string Version { get { return HelperVersion; } }

        public bool CompatibilityCheck(string version)
        {
            return version != null && version.StartsWith(kEngineGeneration, StringComparison.Ordinal);
        }

        public void AttachCallback(ICOMCallback callback) { Callback.Attach(callback); }

        // There is nothing of the engine's to let go of but what the collector finds.
        public void Cleanup()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
        }

        // Values

        public INetBox CreateBox() { return new NetBox(); }

        // A failed TryCast gives no box at all.
        public INetBox BoxCast(INetBox box, short castop, int code)
        {
            return (INetBox)Guard.Run(delegate {
                object value = NetBox.ValueOf(box);
                Type type = Types.RequireType(code);
                if (Conversions.IsInstance(value, type) && type != typeof(char)) return box;
                switch ((CastOp)castop) {
                case CastOp.Try: return value == null || !Conversions.IsInstance(value, type) ? null : new NetBox(Conversions.To(value, type));
                case CastOp.Direct: return new NetBox(Conversions.Direct(value, type));
                default: return new NetBox(Conversions.To(value, type));
                }
            });
        }

        // An array of any number of dimensions is one of any rank.
        public bool BoxIsAVT(INetBox box, int code)
        {
            object value = NetBox.ValueOf(box);
            if (TypeCodes.Rank(code) == TypeCodes.OV_UNKDIM) {
                Type element = Types.TypeOf(TypeCodes.Element(code));
                Array array = value as Array;
                return element != null && array != null && element.IsAssignableFrom(array.GetType().GetElementType());
            }
            Type type = Types.TypeOf(code);
            return type != null && Conversions.IsInstance(value, type);
        }

        public bool NetTypeIsAVT(INetType netType, int code)
        {
            NetType own = netType as NetType;
            Type other = Types.TypeOf(code);
            return own != null && other != null && other.IsAssignableFrom(own.Type);
        }

        public INetBox BoxInvokeMember(INetBox box, int code, string name, short invokeKind, ref INetBox[] arguments,
                                       string[] names, ref INetBox exception)
        {
            return Perform(box, code, name, invokeKind, ref arguments, names, ref exception);
        }

        public string BoxFormat(INetBox box, string style)
        {
            return (string)Guard.Run(delegate { return Formatting.Format(NetBox.ValueOf(box), style); });
        }

        // The elements of an array in the slot are kept.
        public void RedimArray(ref INetBox slot, int code, int[] lengths, ref INetBox exception)
        {
            INetBox held = slot ?? new NetBox();
            Guard.Call(ref exception, delegate {
                Type element = Types.RequireType(TypeCodes.Element(code));
                Array made = Array.CreateInstance(element, lengths);
                Array old = NetBox.ValueOf(held) as Array;
                if (old != null && old.Rank == made.Rank) {
                    Values.ForEachIndex(old, delegate(int[] at) {
                        for (int dimension = 0; dimension < at.Length; ++dimension) {
                            if (at[dimension] > made.GetUpperBound(dimension)) return;
                        }
                        made.SetValue(Conversions.To(old.GetValue(at), element), at);
                    });
                }
                held = new NetBox(made);
            });
            slot = held;
        }

        // Exceptions

        public INetBox CreateCOMException(int number, string source, string message, string helpFile, int context)
        {
            return (INetBox)Guard.Run(delegate {
                Exception made = ErrorNumbers.ExceptionFor(number, message);
                made.Source = source ?? "";
                if (!string.IsNullOrEmpty(helpFile)) made.HelpLink = helpFile + "#" + context.ToString(CultureInfo.InvariantCulture);
                return new NetBox(made);
            });
        }

        public void RaiseError(INetBox exception)
        {
            NetBox own = exception as NetBox;
            (own ?? new NetBox()).ThrowException();
        }

        // Types

        public INetContext CreateNetContext(INetContext parent) { return new NetContext(this, parent as NetContext); }

        public int NetTypeResolve(INetContext context, string name, ref INetType found)
        {
            found = null;
            int ambiguous;
            Type type = ResolveType(context as NetContext, name ?? "", out ambiguous);
            if (ambiguous > 1) return kTypeAmbiguous;
            if (type == null) return kTypeNotFound;
            found = new NetType(this, type);
            return Types.CodeOf(type);
        }

        internal Type ResolveType(NetContext context, string name, out int matches)
        {
            return TypeNames.Resolve(name, NetContext.AssembliesOf(context), NetContext.ImportsOf(context), out matches);
        }

        public long CookieFromVT(int code)
        {
            long cookie;
            return cookies.TryGetValue(TypeCodes.Element(code), out cookie) ? cookie : 0;
        }

        internal void Connect(int code, long cookie) { cookies[TypeCodes.Element(code)] = cookie; }
        internal void Disconnect(int code) { cookies.Remove(TypeCodes.Element(code)); }

        public INetBox NetTypeFromVT(int code)
        {
            return (INetBox)Guard.Run(delegate { return new NetBox(Types.RequireType(TypeCodes.Element(code))); });
        }

        public string NetTypeName(int code)
        {
            return (string)Guard.Run(delegate {
                Type type = Types.RequireType(TypeCodes.Element(code));
                return type.FullName + ", " + type.Assembly.GetName().Name;
            });
        }

        // The type of a member's result is not known before the call; no type when there is no such member.
        public int Validate(int code, string name, short invokeKind, int[] types, string[] names)
        {
            Type type = Types.TypeOf(code);
            return ValidateMember(type, name);
        }

        internal static int ValidateMember(Type type, string name)
        {
            if (type == null) return 0;
            if (string.IsNullOrEmpty(name)) return TypeCodes.OV_BOX;
            const BindingFlags all = BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static | BindingFlags.IgnoreCase | BindingFlags.FlattenHierarchy;
            return type.GetMember(name, all).Length > 0 ? TypeCodes.OV_BOX : 0;
        }

        // Assemblies

        public string GAC(string filter) { return Assemblies.GlobalCache(filter); }

        public string GetAssemblyName(string path)
        {
            return (string)Guard.Run(delegate { return AssemblyName.GetAssemblyName(path).FullName; });
        }

        public object LoadAssembly(string name) { return Guard.Run(delegate { return Assemblies.Load(name); }); }

        public object LoadAssemblyFile(string path)
        {
            return Guard.Run(delegate { return Assembly.LoadFrom(Path.GetFullPath(path)); });
        }

        public bool ReferenceMatch(string first, string second) { return Assemblies.Match(first, second); }
        public bool ReferenceBetter(string first, string second) { return Assemblies.Better(first, second); }

        // Delegates and events

        public INetBox ManageNetDelegates(ref INetBox record, int code, long cookie)
        {
            INetBox slot = record;
            INetBox made = (INetBox)Guard.Run(delegate { return NewDelegate(ref slot, Types.RequireType(code), cookie); });
            record = slot;
            return made;
        }

        public INetBox ManageNetDelegates2(ref INetBox record, INetBox source, string eventName, long cookie)
        {
            INetBox slot = record;
            INetBox made = (INetBox)Guard.Run(delegate { return NewDelegate(ref slot, Events.HandlerType(NetBox.ValueOf(source), eventName), cookie); });
            record = slot;
            return made;
        }

        INetBox NewDelegate(ref INetBox record, Type type, long cookie)
        {
            if (cookie == 0) throw new ArgumentNullException("ComDelegate");
            DelegateRecord delegates = NetBox.ValueOf(record) as DelegateRecord;
            if (delegates == null) {
                delegates = new DelegateRecord();
                record = new NetBox(delegates);
            }
            return new NetBox(delegates.NewDelegate(type, Callback, cookie));
        }

        public void ReleaseNetDelegates(INetBox record)
        {
            DelegateRecord delegates = NetBox.ValueOf(record) as DelegateRecord;
            if (delegates != null) delegates.Release();
        }

        public void AddRemoveHandler(INetBox source, string eventName, INetBox handler, bool add)
        {
            Guard.Run(delegate {
                Events.AddRemove(comEvents, NetBox.ValueOf(source), eventName, NetBox.ValueOf(handler), add);
                return null;
            });
        }

        // Member calls, as BoxInvokeMember and _NetType.InvokeMember send them.

        const int kGet = 1, kPut = 2, kOnType = 16, kByName = 0x8000;
        const int kPropertyPut = 4, kPropertyPutRef = 8;

        internal INetBox Perform(INetBox box, int code, string name, short invokeKind, ref INetBox[] arguments,
                                 string[] names, ref INetBox exception)
        {
            INetBox[] boxes = arguments ?? new INetBox[0];
            INetBox result = null;
            int kind = invokeKind & 0xFFFF;
            Use use = UseOf(kind);
            Guard.Call(ref exception, delegate {
                object[] values = new object[boxes.Length];
                for (int index = 0; index < values.Length; ++index) values[index] = NetBox.ValueOf(boxes[index]);
                object[] before = (object[])values.Clone();
                object value = Dispatch(box, code, name ?? "", kind, use, values, names);
                // An argument's box may be shared with other variables, so a changed one gets a new box.
                for (int index = 0; index < values.Length && use != Use.Put; ++index) {
                    if (!ReferenceEquals(values[index], before[index]) && !Equals(values[index], before[index]))
                        boxes[index] = new NetBox(values[index]);
                }
                if (value != null) result = new NetBox(value);
            });
            arguments = boxes;
            return result;
        }

        // CallByName sends its own call type, which is the flag of IDispatch::Invoke, and the assigned value last.
        static Use UseOf(int kind)
        {
            if ((kind & kByName) == 0) return (kind & kPut) != 0 ? Use.Put : (kind & kGet) != 0 ? Use.Get : Use.Call;
            return (kind & (kPropertyPut | kPropertyPutRef)) != 0 ? Use.Put : Use.Get;
        }

        object Dispatch(INetBox box, int code, string name, int kind, Use use, object[] values, string[] names)
        {
            if ((kind & kByName) != 0) {
                if (use == Use.Put && values.Length > 0) {
                    object assigned = values[values.Length - 1];
                    Array.Copy(values, 0, values, 1, values.Length - 1);
                    values[0] = assigned;
                }
                return Invocation.OnValue(NetBox.ValueOf(box), name, use, values, names);
            }
            if ((kind & kOnType) != 0) return Invocation.OnType(Types.RequireType(code), name, use, values, names);
            return Invocation.OnValue(Receiver(box, code), name, use, values, names);
        }

        // A Char comes as a text, and a Structure that was never assigned as Nothing: the declared type knows better.
        object Receiver(INetBox box, int code)
        {
            object self = NetBox.ValueOf(box);
            Type declared = TypeCodes.Rank(code) == 0 ? Types.TypeOf(code) : null;
            if (declared == null || !declared.IsValueType || declared.IsInstanceOfType(self)) return self;
            object converted = Conversions.To(self, declared);
            NetBox own = box as NetBox;
            if (own != null && self == null && !declared.IsPrimitive && !declared.IsEnum) own.Value = converted;
            return converted;
        }
    }
}
