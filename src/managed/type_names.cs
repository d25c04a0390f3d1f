// Finding a type by the name that a script writes: as it stands, or in one of the imported namespaces, in the
// assemblies that the context sees. "Outer.Inner" finds a nested type, and a word of the language its type.
using System;
using System.Collections.Generic;
using System.Reflection;

namespace Orvalex.Basic
{
    public static class TypeNames
    {
        // `matches` is 2 when imports make the name ambiguous.
        public static Type Resolve(string name, List<Assembly> assemblies, List<string> imports, out int matches)
        {
            matches = 0;
            string written = name.Trim();
            if (written.Length == 0) return null;
            if (TopLevelComma(written) >= 0) {
                Type qualified = Type.GetType(written, false, true);
                matches = qualified == null ? 0 : 1;
                return qualified;
            }
            Type direct = Find(written, assemblies);
            if (direct != null) {
                matches = 1;
                return direct;
            }
            Type found = null;
            foreach (string space in imports) {
                Type type = Find(space + "." + written, assemblies);
                if (type == null || type == found) continue;
                if (found != null) {
                    matches = 2;
                    return null;
                }
                found = type;
            }
            if (found == null) found = Naming.TypeOfWord(written);
            matches = found == null ? 0 : 1;
            return found;
        }

        static int TopLevelComma(string name)
        {
            int depth = 0;
            for (int index = 0; index < name.Length; ++index) {
                if (name[index] == '[') ++depth;
                else if (name[index] == ']') --depth;
                else if (name[index] == ',' && depth == 0) return index;
            }
            return -1;
        }

        // Reflection writes a nested type's name with "+".
        static Type Find(string name, List<Assembly> assemblies)
        {
            // "T[]" and "T[,]" are arrays of T.
            if (name.EndsWith("]")) {
                int open = name.LastIndexOf('[');
                string inside = name.Substring(open + 1, name.Length - open - 2);
                if (open > 0 && inside.Trim(',').Length == 0) {
                    Type element = Find(name.Substring(0, open), assemblies);
                    if (element == null) return null;
                    return inside.Length == 0 ? element.MakeArrayType() : element.MakeArrayType(inside.Length + 1);
                }
            }
            int brackets = name.IndexOf('[');
            string outer = brackets < 0 ? name : name.Substring(0, brackets);
            string arguments = brackets < 0 ? "" : name.Substring(brackets);
            for (string candidate = outer; ; ) {
                foreach (Assembly assembly in assemblies) {
                    Type type = GetType(assembly, candidate + arguments);
                    if (type != null && IsVisible(type)) return type;
                }
                int dot = candidate.LastIndexOf('.');
                if (dot < 0) return null;
                candidate = candidate.Substring(0, dot) + "+" + candidate.Substring(dot + 1);
            }
        }

        static bool IsVisible(Type type)
        {
            while (type.HasElementType) type = type.GetElementType();
            return type.IsPublic || type.IsNestedPublic;
        }

        static Type GetType(Assembly assembly, string name)
        {
            try {
                return assembly.GetType(name, false, true);
            } catch (ArgumentException) {
                return null;
            } catch (TypeLoadException) {
                return null;
            } catch (System.IO.FileNotFoundException) {
                return null;
            }
        }
    }
}
