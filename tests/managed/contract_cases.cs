// The helper's COM interfaces against the engine's type library source: every GUID, member, DISPID, parameter and
// result type must agree.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text.RegularExpressions;
using ModuleDefinition = Mono.Cecil.ModuleDefinition;
using TypeDefinition = Mono.Cecil.TypeDefinition;
using MethodDefinition = Mono.Cecil.MethodDefinition;
using MarshalInfo = Mono.Cecil.MarshalInfo;
using SafeArrayMarshalInfo = Mono.Cecil.SafeArrayMarshalInfo;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class Contract
    {
        // The helper's name for each interface that it implements or calls. The loader's interfaces are no part of it.
        static readonly string[,] names = {
            { "_Box", "INetBox" }, { "_NetType", "INetType" }, { "_NetMember", "INetMember" }, { "_NetContext", "INetContext" },
            { "ComCallback", "ICOMCallback" }, { "_NetUtil", "INetUtil" }, { "_Delegate", "IDelegate" },
        };
        static readonly string[] loaderOnly = { "_ComUtil", "_ComUtil2" };

        sealed class Declared
        {
            public string Name, Guid, Body;
        }

        static List<Declared> Parse(string text)
        {
            text = Regex.Replace(text, "//[^\n]*", "").Replace("OVB_DELEGATE_INVOKE", "Invoke");
            List<Declared> found = new List<Declared>();
            Regex pattern = new Regex(@"\[uuid\(([0-9A-Fa-f-]+)\)([^\]]*)\]\s*interface\s+(\w+)\s*:\s*IDispatch\s*\{(.*?)\};", RegexOptions.Singleline);
            foreach (Match match in pattern.Matches(text)) {
                if (!match.Groups[2].Value.Contains("dual")) throw new Failed(match.Groups[3].Value + " is not dual");
                Declared declared = new Declared();
                declared.Guid = match.Groups[1].Value.ToUpperInvariant();
                declared.Name = match.Groups[3].Value;
                declared.Body = match.Groups[4].Value;
                found.Add(declared);
            }
            return found;
        }

        static List<string> Split(string list)
        {
            List<string> parts = new List<string>();
            int depth = 0, start = 0;
            for (int index = 0; index < list.Length; ++index) {
                if (list[index] == '(' || list[index] == '[') ++depth;
                else if (list[index] == ')' || list[index] == ']') --depth;
                else if (list[index] == ',' && depth == 0) {
                    parts.Add(list.Substring(start, index - start).Trim());
                    start = index + 1;
                }
            }
            if (list.Trim().Length > 0) parts.Add(list.Substring(start).Trim());
            return parts;
        }

        // The helper's type for an IDL type, with the marshalling that it must ask for, as "Type|Marshalling".
        static string Expected(string idl, bool byReference)
        {
            idl = Regex.Replace(idl, @"\s+", "");
            string pointer = byReference ? "&" : "";
            switch (idl) {
            case "BSTR": return "System.String" + pointer + "|BStr";
            case "VARIANT_BOOL": return "System.Boolean" + pointer + "|VariantBool";
            case "short": return "System.Int16" + pointer + "|";
            case "long": return "System.Int32" + pointer + "|";
            case "LONGLONG": return "System.Int64" + pointer + "|";
            case "VARIANT": return "System.Object" + pointer + "|Struct";
            case "IDispatch*": return "System.Object" + pointer + "|IDispatch";
            case "SAFEARRAY(long)": return "System.Int32[]" + pointer + "|SafeArray VT_I4";
            case "SAFEARRAY(BSTR)": return "System.String[]" + pointer + "|SafeArray VT_BSTR";
            case "SAFEARRAY(VARIANT)": return "System.Object[]" + pointer + "|SafeArray VT_VARIANT";
            case "SAFEARRAY(OvbBoxPointer)": return "Orvalex.Basic.INetBox[]" + pointer + "|SafeArray VT_DISPATCH";
            }
            if (idl.EndsWith("*")) {
                string target = HelperName(idl.TrimEnd('*'));
                if (target != null) return "Orvalex.Basic." + target + pointer + "|";
            }
            throw new Failed("no helper type for the IDL type " + idl);
        }

        static string HelperName(string idl)
        {
            for (int index = 0; index < names.GetLength(0); ++index) {
                if (names[index, 0] == idl) return names[index, 1];
            }
            return null;
        }

        static ModuleDefinition metadata;

        // The element type of a SAFEARRAY, which the runtime's reflection does not report here.
        static string SafeArrayElement(MethodInfo method, int parameter)
        {
            if (metadata == null) metadata = ModuleDefinition.ReadModule(typeof(INetUtil).Assembly.Location);
            TypeDefinition type = metadata.GetType(method.DeclaringType.FullName);
            foreach (MethodDefinition candidate in type.Methods) {
                if (candidate.Name != method.Name) continue;
                MarshalInfo info = parameter < 0 ? candidate.MethodReturnType.MarshalInfo : candidate.Parameters[parameter].MarshalInfo;
                SafeArrayMarshalInfo array = info as SafeArrayMarshalInfo;
                return array == null ? "none" : "VT_" + array.ElementType.ToString().ToUpperInvariant();
            }
            return "none";
        }

        static string Actual(Type type, ICustomAttributeProvider owner, MethodInfo method, int parameter)
        {
            object[] marshalling = owner.GetCustomAttributes(typeof(MarshalAsAttribute), false);
            string text = type.FullName + "|";
            if (marshalling.Length == 0) return text;
            MarshalAsAttribute how = (MarshalAsAttribute)marshalling[0];
            text += how.Value;
            if (how.Value == UnmanagedType.SafeArray) text += " " + SafeArrayElement(method, parameter);
            return text;
        }

        static int DispIdOf(ICustomAttributeProvider owner)
        {
            object[] found = owner.GetCustomAttributes(typeof(DispIdAttribute), false);
            return found.Length == 0 ? int.MinValue : ((DispIdAttribute)found[0]).Value;
        }

        // The differences between the declarations and the helper's interfaces; empty when they agree.
        public static List<string> Differences(string managed, string scriptObjects)
        {
            List<Declared> all = Parse(managed);
            foreach (Declared declared in Parse(scriptObjects)) {
                if (declared.Name == "_Delegate") all.Add(declared);
            }
            List<string> differences = new List<string>();
            Assembly helper = typeof(INetUtil).Assembly;
            foreach (Declared declared in all) {
                if (Array.IndexOf(loaderOnly, declared.Name) >= 0) continue;
                string name = HelperName(declared.Name);
                Type type = name == null ? null : helper.GetType("Orvalex.Basic." + name);
                if (type == null) {
                    differences.Add(declared.Name + " has no interface in the helper");
                    continue;
                }
                Compare(declared, type, differences);
            }
            return differences;
        }

        static void Compare(Declared declared, Type type, List<string> differences)
        {
            string where = declared.Name + " (" + type.Name + ")";
            GuidAttribute guid = (GuidAttribute)Attribute.GetCustomAttribute(type, typeof(GuidAttribute));
            if (guid == null || guid.Value.ToUpperInvariant() != declared.Guid) differences.Add(where + ": GUID " + (guid == null ? "none" : guid.Value) + " for " + declared.Guid);
            InterfaceTypeAttribute kind = (InterfaceTypeAttribute)Attribute.GetCustomAttribute(type, typeof(InterfaceTypeAttribute));
            if (kind == null || kind.Value != ComInterfaceType.InterfaceIsDual) differences.Add(where + ": not dual");

            List<MethodInfo> methods = new List<MethodInfo>(type.GetMethods());
            methods.Sort(delegate(MethodInfo left, MethodInfo right) { return left.MetadataToken.CompareTo(right.MetadataToken); });
            List<string> members = new List<string>();
            foreach (string each in declared.Body.Split(';')) {
                if (each.Trim().Length > 0) members.Add(each.Trim());
            }
            Regex member = new Regex(@"^\[([^\]]*)\]\s*HRESULT\s+(\w+)\s*\((.*)\)$", RegexOptions.Singleline);
            if (members.Count != methods.Count) differences.Add(where + ": " + methods.Count + " members for " + members.Count);
            for (int index = 0; index < members.Count && index < methods.Count; ++index) {
                Match match = member.Match(members[index]);
                if (!match.Success) throw new Failed("can't read " + members[index]);
                CompareMember(where, match.Groups[1].Value, match.Groups[2].Value, match.Groups[3].Value, type, methods[index], differences);
            }
        }

        static void CompareMember(string where, string attributes, string name, string parameters, Type type, MethodInfo method,
                                  List<string> differences)
        {
            Match id = Regex.Match(attributes, @"id\((0x[0-9A-Fa-f]+|\d+)\)");
            int dispid = id.Groups[1].Value.StartsWith("0x") ? Convert.ToInt32(id.Groups[1].Value.Substring(2), 16) : int.Parse(id.Groups[1].Value);
            bool isGetter = attributes.Contains("propget");
            ICustomAttributeProvider owner = method;
            string actualName = method.Name;
            if (isGetter) {
                PropertyInfo property = method.Name.StartsWith("get_") ? type.GetProperty(method.Name.Substring(4)) : null;
                if (property != null) {
                    owner = property;
                    actualName = property.Name;
                } else {
                    actualName = method.Name + " (no property)";
                }
            }
            string at = where + "." + name;
            if (actualName != name) differences.Add(at + ": member " + actualName + " in its place");
            if (DispIdOf(owner) != dispid) differences.Add(at + ": DISPID " + DispIdOf(owner) + " for " + dispid);

            List<string> expected = new List<string>();
            List<string> expectedNames = new List<string>();
            string result = "System.Void|";
            foreach (string parameter in Split(parameters)) {
                Match part = Regex.Match(parameter, @"^\[([^\]]*)\]\s*(.+?)\s*(\w+)$", RegexOptions.Singleline);
                string flags = part.Groups[1].Value, idlType = part.Groups[2].Value;
                if (flags.Contains("retval")) {
                    result = Expected(idlType.Substring(0, idlType.Length - 1), false);
                    continue;
                }
                bool byReference = flags.Contains("out");
                expected.Add(Expected(byReference ? idlType.Substring(0, idlType.Length - 1) : idlType, byReference));
                expectedNames.Add(part.Groups[3].Value);
            }
            ParameterInfo[] actual = method.GetParameters();
            if (actual.Length != expected.Count) {
                differences.Add(at + ": " + actual.Length + " parameters for " + expected.Count);
                return;
            }
            for (int index = 0; index < actual.Length; ++index) {
                string got = Actual(actual[index].ParameterType, actual[index], method, index);
                if (got != expected[index]) differences.Add(at + ", parameter " + expectedNames[index] + ": " + got + " for " + expected[index]);
                if (actual[index].Name != expectedNames[index]) differences.Add(at + ": parameter " + actual[index].Name + " for " + expectedNames[index]);
            }
            string returned = Actual(method.ReturnType, method.ReturnParameter, method, -1);
            if (returned != result) differences.Add(at + ": result " + returned + " for " + result);
        }

        static string Source(string file) { return File.ReadAllText(Path.Combine(Runner.IdlFolder, file)); }

        [Case]
        public static void TheInterfacesAreThoseOfTheTypeLibrary()
        {
            List<string> differences = Differences(Source("managed.idl"), Source("script_objects.idl"));
            Check.True(differences.Count == 0, string.Join("; ", differences.ToArray()));
            Check.Equal(6, Parse(Source("managed.idl")).Count - loaderOnly.Length, "interfaces of the helper");
        }

        // One changed number or GUID in the library's source is a difference.
        [Case]
        public static void AChangedDispIdOrGuidIsFound()
        {
            string source = Source("managed.idl");
            string[,] changes = {
                { "[id(27)] HRESULT BoxFormat", "[id(29)] HRESULT BoxFormat", "_NetUtil (INetUtil).BoxFormat: DISPID 27 for 29" },
                { "uuid(B20ABCF9-", "uuid(B20ABCF6-", "_Box (INetBox): GUID" },
                { "[in] short Opnum, [in] _Box* Box, [out, retval] VARIANT_BOOL* pVal", "[in] long Opnum, [in] _Box* Box, [out, retval] VARIANT_BOOL* pVal", "_Box (INetBox).ExecBooleanOp, parameter Opnum" },
                { "HRESULT ToString2", "HRESULT ToText", "_Box (INetBox).ToText: member ToString2" },
            };
            for (int index = 0; index < changes.GetLength(0); ++index) {
                Check.True(source.Contains(changes[index, 0]), "the source has " + changes[index, 0]);
                string changed = source.Replace(changes[index, 0], changes[index, 1]);
                string found = string.Join("; ", Differences(changed, Source("script_objects.idl")).ToArray());
                Check.True(found.Contains(changes[index, 2]), "with " + changes[index, 1] + ": " + found);
            }
        }
    }

    public static class Image
    {
        // The engine pads a version's last two parts to three and two digits before it compares them as texts.
        static string Padded(string version)
        {
            string[] parts = version.Split('.');
            return parts[0] + "." + parts[1] + "." + parts[2].PadLeft(2, '0') + "." + parts[3].PadLeft(3, '0');
        }

        [Case]
        public static void TheHelperIsAnAssemblyForTheRuntime20()
        {
            Assembly helper = typeof(INetUtil).Assembly;
            Check.Equal("v2.0.50727", helper.ImageRuntimeVersion, "the runtime it was built for");
            foreach (AssemblyName used in helper.GetReferencedAssemblies())
                Check.Equal(new Version(2, 0, 0, 0), used.Version, "the version of " + used.Name);
            string[,] classes = {
                { "NetUtil", "INetUtil" }, { "NetBox", "INetBox" }, { "NetType", "INetType" }, { "NetMember", "INetMember" },
                { "NetContext", "INetContext" }, { "NetUtil2", "ICOMCallback" },
            };
            for (int index = 0; index < classes.GetLength(0); ++index) {
                Type type = helper.GetType("Orvalex.Basic." + classes[index, 0]);
                Check.True(type != null && type.GetInterface("Orvalex.Basic." + classes[index, 1]) != null, classes[index, 0] + " implements " + classes[index, 1]);
            }
            foreach (Type type in helper.GetExportedTypes()) Check.Equal("Orvalex.Basic", type.Namespace, "the namespace of " + type.Name);
            string version = helper.GetName().Version.ToString();
            Check.True(string.CompareOrdinal(Padded(version), "2.9.30.053") >= 0, "the assembly's version " + version);
            Check.Equal(version, new NetUtil().Version, "the version that the helper reports");
        }
    }

    // Runs last, after every other case.
    public static class Reach
    {
        [Case]
        public static void EveryMemberThatTheEngineCallsIsReached()
        {
            List<string> missing = new List<string>();
            foreach (Type type in new Type[] { typeof(INetUtil), typeof(INetType), typeof(INetContext), typeof(INetBox) }) {
                foreach (MethodInfo method in type.GetMethods()) {
                    string name = method.Name.StartsWith("get_") ? method.Name.Substring(4) : method.Name;
                    // The engine has no wrapper for _NetType.Validate.
                    if (type == typeof(INetType) && name == "Validate") continue;
                    if (!Engine.Reached.Contains(name)) missing.Add(type.Name + "." + name);
                }
            }
            Check.True(missing.Count == 0, "not reached: " + string.Join(", ", missing.ToArray()));
        }
    }
}
