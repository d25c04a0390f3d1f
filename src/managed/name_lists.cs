// The name lists of code insight: lines of a name, a blank and a category letter, in the order of the names. The
// prefix names a namespace or a type, and after a "|" a member of it.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Text;

namespace Orvalex.Basic
{
    public static class NameLists
    {
        public const int QE_FLAG_NONE = 0, QE_FLAG_NAMESPACES = 1, QE_FLAG_TYPES = 2, QE_FLAG_MEMBERS = 3,
                         QE_FLAG_MEMBER = 4, QE_FLAG_TYPENAME = 5, QE_FLAG_SIGNATURES = 6, QE_FLAG_ASSEMBLIES = 7;
        public const int QE_FLAG_MODEMASK = 255, QE_FLAG_CREATEABLE = 256, QE_FLAG_STATIC = 256, QE_FLAG_EVENTS = 512,
                         QE_FLAG_PROTOTYPE = 1024, QE_FLAG_CONTEXTUAL = 2048, QE_FLAG_QUALIFIEDNAME = 4096,
                         QE_FLAG_COMPLETENAME = 8192;

        public const char QE_METHOD = 'A', QE_PROPERTY = 'B', QE_DEFAULTPROPERTY = 'C', QE_EVENT = 'D', QE_CONSTANT = 'E',
                          QE_ENUM = 'F', QE_BUILTINTYPE = 'G', QE_CLASS = 'H', QE_MODULE = 'I', QE_RECORD = 'J',
                          QE_INTERFACE = 'K', QE_DELEGATE = 'L', QE_PREDECLAREDID = 'M', QE_LIBRARY = 'N',
                          QE_NAMESPACE = 'O', QE_SPECIAL = 'P';

        const BindingFlags kMembers = BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static | BindingFlags.FlattenHierarchy;

        public static char CategoryOf(Type type)
        {
            if (type.IsEnum) return QE_ENUM;
            if (typeof(Delegate).IsAssignableFrom(type) && type != typeof(Delegate) && type != typeof(MulticastDelegate)) return QE_DELEGATE;
            if (type.IsInterface) return QE_INTERFACE;
            if (type.IsValueType) return Naming.Word(type) != null ? QE_BUILTINTYPE : QE_RECORD;
            return Naming.Word(type) != null ? QE_BUILTINTYPE : QE_CLASS;
        }

        static char CategoryOf(MemberInfo member, string defaultMember)
        {
            if (member is EventInfo) return QE_EVENT;
            if (member is PropertyInfo) return member.Name == defaultMember ? QE_DEFAULTPROPERTY : QE_PROPERTY;
            FieldInfo field = member as FieldInfo;
            if (field != null) return field.IsLiteral || field.IsInitOnly ? QE_CONSTANT : QE_PROPERTY;
            return QE_METHOD;
        }

        sealed class Names
        {
            public readonly SortedDictionary<string, char> Lines = new SortedDictionary<string, char>(StringComparer.Ordinal);
            public void Add(string name, char category) { if (!Lines.ContainsKey(name)) Lines[name] = category; }
            public string Text()
            {
                StringBuilder text = new StringBuilder();
                foreach (KeyValuePair<string, char> line in Lines) text.Append(line.Key).Append(' ').Append(line.Value).Append("\r\n");
                return text.ToString();
            }
        }

        public static string List(NetUtil util, int flags, string prefix, List<Assembly> assemblies, List<string> imports)
        {
            int bar = prefix.IndexOf('|');
            string owner = (bar < 0 ? prefix : prefix.Substring(0, bar)).Trim().TrimEnd('.');
            string only = bar < 0 ? "" : prefix.Substring(bar + 1).Trim();
            int matches;
            Type type = owner.Length == 0 ? null : TypeNames.Resolve(owner, assemblies, imports, out matches);
            Names names = new Names();
            switch (flags & QE_FLAG_MODEMASK) {
            case QE_FLAG_NAMESPACES: AddBelow(names, owner, false, flags, assemblies, imports); break;
            case QE_FLAG_TYPES: AddBelow(names, owner, true, flags, assemblies, imports); break;
            case QE_FLAG_MEMBERS:
                AddBelow(names, owner, true, flags, assemblies, imports);
                AddMembers(names, type, "", flags);
                break;
            case QE_FLAG_MEMBER: AddMembers(names, type, only, flags); break;
            case QE_FLAG_SIGNATURES: AddSignatures(names, type, only, flags); break;
            case QE_FLAG_TYPENAME:
                if (type != null) names.Add(type.FullName, CategoryOf(type));
                break;
            case QE_FLAG_ASSEMBLIES:
                foreach (Assembly assembly in assemblies) names.Add(assembly.GetName().Name, QE_LIBRARY);
                break;
            }
            return names.Text();
        }

        // What lies directly in the namespace, as it is written or through an import.
        static void AddBelow(Names names, string space, bool withTypes, int flags, List<Assembly> assemblies, List<string> imports)
        {
            List<string> starts = new List<string>();
            string relative = space.Length == 0 ? "" : space + ".";
            starts.Add(relative);
            foreach (string imported in imports) starts.Add(imported + "." + relative);
            foreach (Assembly assembly in assemblies) {
                Type[] types;
                try {
                    types = assembly.GetExportedTypes();
                } catch (Exception) {
                    continue;
                }
                foreach (Type type in types) {
                    if (type.IsNested || type.FullName == null) continue;
                    foreach (string start in starts) {
                        if (!type.FullName.StartsWith(start, StringComparison.OrdinalIgnoreCase)) continue;
                        string rest = type.FullName.Substring(start.Length);
                        int dot = rest.IndexOf('.');
                        if (dot >= 0) {
                            names.Add(rest.Substring(0, dot), QE_NAMESPACE);
                        } else if (withTypes && ((flags & QE_FLAG_CREATEABLE) == 0 || NetType.IsCreatable(type))) {
                            names.Add((flags & QE_FLAG_QUALIFIEDNAME) != 0 ? type.FullName : rest, CategoryOf(type));
                        }
                    }
                }
            }
        }

        static bool IsStatic(MemberInfo member)
        {
            FieldInfo field = member as FieldInfo;
            if (field != null) return field.IsStatic;
            MethodBase method = member as MethodBase;
            if (method != null) return method.IsStatic;
            PropertyInfo property = member as PropertyInfo;
            if (property != null) {
                MethodInfo accessor = property.GetGetMethod() ?? property.GetSetMethod();
                return accessor != null && accessor.IsStatic;
            }
            EventInfo handler = member as EventInfo;
            return handler != null && handler.GetAddMethod() != null && handler.GetAddMethod().IsStatic;
        }

        static IEnumerable<MemberInfo> Visible(Type type, string only, int flags)
        {
            List<MemberInfo> found = new List<MemberInfo>();
            if (type == null) return found;
            foreach (MemberInfo member in type.GetMembers(kMembers)) {
                if (member is ConstructorInfo || member is Type || NetType.IsSpecial(member)) continue;
                if ((flags & QE_FLAG_EVENTS) != 0 && !(member is EventInfo)) continue;
                if ((flags & QE_FLAG_STATIC) != 0 && !IsStatic(member)) continue;
                if (only.Length > 0 && string.Compare(member.Name, only, StringComparison.OrdinalIgnoreCase) != 0) continue;
                found.Add(member);
            }
            return found;
        }

        static void AddMembers(Names names, Type type, string only, int flags)
        {
            string defaultMember = type == null ? null : Invocation.DefaultMemberOf(type);
            foreach (MemberInfo member in Visible(type, only, flags)) names.Add(member.Name, CategoryOf(member, defaultMember));
        }

        // One line for each overload: "Name(first As Type, ...) As Type".
        static void AddSignatures(Names names, Type type, string only, int flags)
        {
            string defaultMember = type == null ? null : Invocation.DefaultMemberOf(type);
            foreach (MemberInfo member in Visible(type, only, flags)) names.Add(Signature(member), CategoryOf(member, defaultMember));
        }

        static string Signature(MemberInfo member)
        {
            ParameterInfo[] parameters = new ParameterInfo[0];
            Type result = null;
            MethodInfo method = member as MethodInfo;
            PropertyInfo property = member as PropertyInfo;
            FieldInfo field = member as FieldInfo;
            if (method != null) {
                parameters = method.GetParameters();
                result = method.ReturnType == typeof(void) ? null : method.ReturnType;
            } else if (property != null) {
                parameters = property.GetIndexParameters();
                result = property.PropertyType;
            } else if (field != null) {
                result = field.FieldType;
            }
            StringBuilder text = new StringBuilder(member.Name);
            if (method != null || parameters.Length > 0) {
                text.Append('(');
                for (int index = 0; index < parameters.Length; ++index) {
                    ParameterInfo parameter = parameters[index];
                    if (index > 0) text.Append(", ");
                    if (parameter.IsOptional) text.Append("Optional ");
                    if (parameter.ParameterType.IsByRef) text.Append("ByRef ");
                    Type declared = parameter.ParameterType.IsByRef ? parameter.ParameterType.GetElementType() : parameter.ParameterType;
                    text.Append(parameter.Name).Append(" As ").Append(Naming.BasicName(declared));
                }
                text.Append(')');
            }
            if (result != null) text.Append(" As ").Append(Naming.BasicName(result));
            return text.ToString();
        }
    }
}
