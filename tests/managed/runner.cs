// Runs every method marked [Case] in name order, or those whose name contains the filter, and ends with the count.
using System;
using System.Collections.Generic;
using System.Reflection;

namespace Orvalex.Basic.Tests
{
    [AttributeUsage(AttributeTargets.Method)]
    public sealed class CaseAttribute : Attribute { }

    public sealed class Failed : Exception
    {
        public Failed(string message) : base(message) { }
    }

    public static class Check
    {
        public static void Equal(object expected, object actual, string what)
        {
            bool same = expected == null ? actual == null : expected.Equals(actual);
            if (!same)
                throw new Failed(what + ": expected " + Show(expected) + ", got " + Show(actual));
        }

        public static void True(bool condition, string what)
        {
            if (!condition) throw new Failed(what);
        }

        static string Show(object value)
        {
            if (value == null) return "null";
            return value is string ? "\"" + value + "\"" : value + " (" + value.GetType().Name + ")";
        }
    }

    public static class Runner
    {
        // Settings that the cases read: where the fixture library and the type library's source are.
        public static string FixturePath;
        public static string IdlFolder;

        public static int Main(string[] arguments)
        {
            string filter = "";
            foreach (string argument in arguments) {
                if (argument.StartsWith("--fixture=")) FixturePath = argument.Substring(10);
                else if (argument.StartsWith("--idl=")) IdlFolder = argument.Substring(6);
                else filter = argument;
            }
            System.Threading.Thread.CurrentThread.CurrentCulture = System.Globalization.CultureInfo.GetCultureInfo("en-US");
            List<MethodInfo> cases = new List<MethodInfo>();
            foreach (Type type in typeof(Runner).Assembly.GetTypes()) {
                foreach (MethodInfo method in type.GetMethods(BindingFlags.Public | BindingFlags.Static)) {
                    if (method.GetCustomAttributes(typeof(CaseAttribute), false).Length > 0) cases.Add(method);
                }
            }
            cases.Sort(delegate(MethodInfo left, MethodInfo right) {
                bool leftLast = left.DeclaringType == typeof(Reach), rightLast = right.DeclaringType == typeof(Reach);
                return leftLast != rightLast ? (leftLast ? 1 : -1) : string.CompareOrdinal(NameOf(left), NameOf(right));
            });
            int passed = 0, failed = 0;
            foreach (MethodInfo method in cases) {
                string name = NameOf(method);
                // What every case reached is counted only when all of them ran.
                bool isReach = method.DeclaringType == typeof(Reach);
                if (filter.Length > 0 && (isReach || name.IndexOf(filter, StringComparison.OrdinalIgnoreCase) < 0)) continue;
                try {
                    method.Invoke(null, null);
                    ++passed;
                } catch (TargetInvocationException thrown) {
                    ++failed;
                    Console.WriteLine("FAILED " + name + ": " + thrown.InnerException.Message);
                    if (!(thrown.InnerException is Failed)) { string[] lines = (thrown.InnerException.StackTrace ?? "").Split('\n'); Console.WriteLine(string.Join("\n", lines, 0, Math.Min(4, lines.Length))); }
                }
            }
            Console.WriteLine(passed + " passed, " + failed + " failed");
            // A filter may pick none of these cases, but all of them must run something.
            return failed == 0 && (passed > 0 || filter.Length > 0) ? 0 : 1;
        }

        static string NameOf(MethodInfo method) { return method.DeclaringType.Name + "." + method.Name; }
    }
}
