// A .NET type as the engine holds it, and a member name as the type library declares it.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;

namespace Orvalex.Basic
{
    [ComVisible(true), ClassInterface(ClassInterfaceType.None)]
    public sealed class NetType : INetType
    {
        readonly NetUtil util;
        public readonly Type Type;

        public NetType(NetUtil util, Type type)
        {
            this.util = util;
            Type = type;
        }

        public string Name { get { return Type.FullName ?? Type.Name; } }
        public int VT { get { return util.Types.CodeOf(Type); } }

        public void Connect(long cookie) { util.Connect(VT, cookie); }
        public void Disconnect() { util.Disconnect(VT); }

        public bool Createable() { return IsCreatable(Type); }

        public static bool IsCreatable(Type type)
        {
            if (type.IsValueType || typeof(Delegate).IsAssignableFrom(type)) return !type.IsGenericTypeDefinition;
            return !type.IsAbstract && !type.IsInterface && !type.IsGenericTypeDefinition && type.GetConstructors().Length > 0;
        }

        public INetBox InvokeMember(INetBox box, string name, short invokeKind, ref INetBox[] arguments, string[] names,
                                    ref INetBox exception)
        {
            return util.Perform(box, VT, name, invokeKind, ref arguments, names, ref exception);
        }

        // ".Name " for each member that a script can name.
        public string Keywords()
        {
            StringBuilder words = new StringBuilder();
            foreach (string name in VisibleNames(Type)) words.Append('.').Append(name).Append(' ');
            return words.ToString();
        }

        public static List<string> VisibleNames(Type type)
        {
            List<string> names = new List<string>();
            const BindingFlags all = BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static | BindingFlags.FlattenHierarchy;
            foreach (MemberInfo member in type.GetMembers(all)) {
                if (member is ConstructorInfo || member is Type || IsSpecial(member)) continue;
                if (!names.Contains(member.Name)) names.Add(member.Name);
            }
            return names;
        }

        // Accessors and operators are reached through their properties, events and symbols.
        public static bool IsSpecial(MemberInfo member)
        {
            MethodBase method = member as MethodBase;
            return method != null && method.IsSpecialName;
        }

        public int Validate(string name, short invokeKind, int[] types, string[] names)
        {
            return NetUtil.ValidateMember(Type, name);
        }
    }

    [ComVisible(true), ClassInterface(ClassInterfaceType.None)]
    public sealed class NetMember : INetMember
    {
        readonly MemberInfo member;

        public NetMember(MemberInfo member) { this.member = member; }

        public string Name { get { return member.Name; } }
    }

    // The helper's end of the engine's ComCallback. A delegate whose code unit has gone fails instead of calling into
    // an engine that is no longer there.
    [ComVisible(true), ClassInterface(ClassInterfaceType.None)]
    public sealed class NetUtil2 : ICOMCallback
    {
        ICOMCallback engine;

        public void Attach(ICOMCallback callback) { engine = callback; }
        public bool IsAttached { get { return engine != null; } }

        public void ComDelegateInvoke(long cookie, ref INetBox[] arguments, ref INetBox result)
        {
            ICOMCallback target = engine;
            if (target == null) throw new ObjectDisposedException("ComCallback", "The code unit of this delegate has ended.");
            target.ComDelegateInvoke(cookie, ref arguments, ref result);
        }
    }
}
