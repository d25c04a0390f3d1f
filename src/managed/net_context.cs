// The assemblies and namespaces that a project or a module sees. A module's context inherits its project's.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;

namespace Orvalex.Basic
{
    [ComVisible(true), ClassInterface(ClassInterfaceType.None)]
    public sealed class NetContext : INetContext
    {
        readonly NetUtil util;
        NetContext parent;
        readonly List<Assembly> assemblies = new List<Assembly>();
        readonly List<string> imports = new List<string>();

        public NetContext(NetUtil util, NetContext parent)
        {
            this.util = util;
            this.parent = parent;
        }

        // The core library is always visible, and so is the namespace System.
        public static List<Assembly> AssembliesOf(NetContext context)
        {
            List<Assembly> found = new List<Assembly>();
            found.Add(typeof(object).Assembly);
            for (; context != null; context = context.parent) {
                foreach (Assembly assembly in context.assemblies) {
                    if (!found.Contains(assembly)) found.Add(assembly);
                }
            }
            return found;
        }

        public static List<string> ImportsOf(NetContext context)
        {
            List<string> found = new List<string>();
            found.Add("System");
            for (; context != null; context = context.parent) {
                foreach (string space in context.imports) {
                    if (!found.Contains(space)) found.Add(space);
                }
            }
            return found;
        }

        // The assembly comes as the object that LoadAssembly gave, or as its name.
        public bool AddAssembly(short system, short user, object assembly)
        {
            return (bool)Guard.Run(delegate {
                object value = Values.FromVariant(assembly);
                if (value == null) return true;
                Assembly found = value as Assembly ?? (value is string ? Assemblies.Load((string)value) : null);
                if (found == null) return false;
                if (!assemblies.Contains(found)) assemblies.Add(found);
                return true;
            });
        }

        public bool AddImport(string prefix)
        {
            if (string.IsNullOrEmpty(prefix)) return false;
            string space = prefix.Trim();
            if (!imports.Contains(space)) imports.Add(space);
            return true;
        }

        public void Detach()
        {
            parent = null;
            assemblies.Clear();
            imports.Clear();
        }

        public string NetNames(int flags, string prefix, string moreImports)
        {
            return (string)Guard.Run(delegate {
                List<string> visible = ImportsOf(this);
                foreach (string space in (moreImports ?? "").Split(new char[] { ' ', '\t', '\r', '\n' }, StringSplitOptions.RemoveEmptyEntries)) {
                    if (!visible.Contains(space)) visible.Add(space);
                }
                return NameLists.List(util, flags, prefix ?? "", AssembliesOf(this), visible);
            });
        }
    }
}
