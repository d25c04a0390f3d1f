// Loading assemblies by name or path, comparing references, and listing the global assembly cache.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;
using System.Text;

namespace Orvalex.Basic
{
    public static class Assemblies
    {
        static bool resolving;

        // An assembly that was loaded from a file is found by its name too, so that type names can refer to it.
        public static void ResolveLoaded()
        {
            if (resolving) return;
            resolving = true;
            AppDomain.CurrentDomain.AssemblyResolve += delegate(object sender, ResolveEventArgs request) {
                string wanted = new AssemblyName(request.Name).Name;
                foreach (Assembly loaded in AppDomain.CurrentDomain.GetAssemblies()) {
                    if (string.Compare(loaded.GetName().Name, wanted, StringComparison.OrdinalIgnoreCase) == 0) return loaded;
                }
                return null;
            };
        }

        // A full name, or only the simple name of an assembly in the cache.
        public static Assembly Load(string name)
        {
            if (string.IsNullOrEmpty(name)) throw new ArgumentNullException("AssemblyName");
            try {
                return Assembly.Load(name);
            } catch (FileNotFoundException) {
#pragma warning disable 612, 618
                Assembly partial = Assembly.LoadWithPartialName(name);
#pragma warning restore 612, 618
                if (partial != null) return partial;
                throw new FileNotFoundException("The assembly '" + name + "' could not be found.", name);
            }
        }

        static AssemblyName Parse(string name)
        {
            try {
                return new AssemblyName(name ?? "");
            } catch (Exception) {
                return null;
            }
        }

        static bool SameBytes(byte[] left, byte[] right)
        {
            if (left == null || right == null || left.Length == 0 || right.Length == 0) return true;
            if (left.Length != right.Length) return false;
            for (int index = 0; index < left.Length; ++index) {
                if (left[index] != right[index]) return false;
            }
            return true;
        }

        // The same assembly, whatever its version: the names agree and so do the keys where both give one.
        public static bool Match(string first, string second)
        {
            AssemblyName left = Parse(first), right = Parse(second);
            if (left == null || right == null || left.Name == null || right.Name == null) return false;
            if (string.Compare(left.Name, right.Name, StringComparison.OrdinalIgnoreCase) != 0) return false;
            bool culturesGiven = left.CultureInfo != null && right.CultureInfo != null && first.IndexOf("Culture=", StringComparison.OrdinalIgnoreCase) >= 0 &&
                                 second.IndexOf("Culture=", StringComparison.OrdinalIgnoreCase) >= 0;
            if (culturesGiven && left.CultureInfo.Name != right.CultureInfo.Name) return false;
            return SameBytes(left.GetPublicKeyToken(), right.GetPublicKeyToken());
        }

        // The first is a later version of the second.
        public static bool Better(string first, string second)
        {
            if (!Match(first, second)) return false;
            Version left = Parse(first).Version, right = Parse(second).Version;
            return left != null && (right == null || left > right);
        }

        // The display names of the assemblies in the cache whose simple name starts with the filter, a line each. Where
        // the runtime has no cache to enumerate, the list is empty.
        public static string GlobalCache(string filter)
        {
            StringBuilder lines = new StringBuilder();
            string wanted = filter == null ? "" : filter.Split(',')[0].Trim();
            try {
                foreach (string name in CacheNames()) {
                    string simple = name.Split(',')[0].Trim();
                    if (wanted.Length == 0 || simple.StartsWith(wanted, StringComparison.OrdinalIgnoreCase)) lines.Append(name).Append("\r\n");
                }
            } catch (Exception) {
                // No cache, or none that can be read: the list is what was found so far.
            }
            return lines.ToString();
        }

        const int kGlobalCache = 2;
        const int kWithVersionCultureKeyAndArchitecture = 0x27;

        static List<string> CacheNames()
        {
            List<string> names = new List<string>();
            string runtime = RuntimeEnvironment.GetRuntimeDirectory();
            if (Fusion.LoadLibrary(Path.Combine(runtime, "fusion.dll")) == IntPtr.Zero) return names;
            Fusion.IAssemblyEnum enumerator;
            if (Fusion.CreateAssemblyEnum(out enumerator, IntPtr.Zero, null, kGlobalCache, IntPtr.Zero) != 0 || enumerator == null)
                return names;
            Fusion.IAssemblyName name;
            while (enumerator.GetNextAssembly(IntPtr.Zero, out name, 0) == 0 && name != null) {
                int length = 1024;
                StringBuilder text = new StringBuilder(length);
                if (name.GetDisplayName(text, ref length, kWithVersionCultureKeyAndArchitecture) == 0) names.Add(text.ToString());
            }
            return names;
        }

        // The cache's enumeration interfaces, as the Windows SDK documents them.
        static class Fusion
        {
            [DllImport("kernel32.dll", CharSet = CharSet.Unicode, SetLastError = true)]
            public static extern IntPtr LoadLibrary(string path);

            [DllImport("fusion.dll")]
            public static extern int CreateAssemblyEnum(out IAssemblyEnum enumerator, IntPtr reserved, IAssemblyName name,
                                                        int flags, IntPtr reserved2);

            [ComImport, Guid("CD193BC0-B4BC-11D2-9833-00C04FC31D2E"), InterfaceType(ComInterfaceType.InterfaceIsIUnknown)]
            public interface IAssemblyName
            {
                [PreserveSig] int SetProperty(int id, IntPtr value, int size);
                [PreserveSig] int GetProperty(int id, IntPtr value, ref int size);
                [PreserveSig] int Finalize();
                [PreserveSig] int GetDisplayName([Out, MarshalAs(UnmanagedType.LPWStr)] StringBuilder text, ref int length, int flags);
            }

            [ComImport, Guid("21B8916C-F28E-11D2-A473-00C04F8EF448"), InterfaceType(ComInterfaceType.InterfaceIsIUnknown)]
            public interface IAssemblyEnum
            {
                [PreserveSig] int GetNextAssembly(IntPtr reserved, out IAssemblyName name, int flags);
                [PreserveSig] int Reset();
            }
        }
    }
}
