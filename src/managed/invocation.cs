// Finding a member by its name and calling it, as late binding in the dialect does: names without regard to case,
// the overload that needs the fewest and smallest conversions, named arguments after positional ones, ParamArray and
// Optional parameters, and ByRef parameters whose new values go back into the argument list.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;

namespace Orvalex.Basic
{
    public enum Use { Call, Get, Put }

    public static class Invocation
    {
        const BindingFlags kPublic = BindingFlags.Public | BindingFlags.IgnoreCase | BindingFlags.FlattenHierarchy;
        const int kImpossible = int.MaxValue;

        static string Quoted(Type type, string member) { return "'" + type.FullName + "." + member + "'"; }

        // With Use.Put the first argument is the value. The empty name is the default member.
        public static object OnValue(object self, string name, Use use, object[] arguments, string[] names)
        {
            if (self == null) throw new NullReferenceException("Object reference not set to an instance of an object.");
            if (use == Use.Put && arguments.Length == 0) throw ErrorNumbers.ExceptionFor(ErrorNumbers.ParameterCount, null);
            if (Naming.IsComObject(self)) return LateBound(self, name, use, arguments, names);
            Type type = self.GetType();
            if (name.Length == 0) {
                Array array = self as Array;
                if (array != null) return Element(array, use, arguments);
                name = DefaultMemberOf(type);
                if (name == null) throw new MissingMemberException("'" + type.FullName + "' has no default member.");
            }
            return Invoke(type, self, name, use, arguments, names, BindingFlags.Instance | BindingFlags.Static);
        }

        // The empty name is the constructor.
        public static object OnType(Type type, string name, Use use, object[] arguments, string[] names)
        {
            if (name.Length == 0) return Construct(type, arguments, names);
            return Invoke(type, null, name, use, arguments, names, BindingFlags.Static);
        }

        public static string DefaultMemberOf(Type type)
        {
            if (type == typeof(string)) return "Chars";
            if (typeof(Delegate).IsAssignableFrom(type)) return "Invoke";
            for (Type owner = type; owner != null; owner = owner.BaseType) {
                object[] found = owner.GetCustomAttributes(typeof(DefaultMemberAttribute), false);
                if (found.Length > 0) return ((DefaultMemberAttribute)found[0]).MemberName;
            }
            foreach (Type contract in type.GetInterfaces()) {
                object[] found = contract.GetCustomAttributes(typeof(DefaultMemberAttribute), false);
                if (found.Length > 0) return ((DefaultMemberAttribute)found[0]).MemberName;
            }
            return null;
        }

        static object Element(Array array, Use use, object[] arguments)
        {
            int first = use == Use.Put ? 1 : 0;
            int[] indexes = new int[arguments.Length - first];
            for (int index = 0; index < indexes.Length; ++index) indexes[index] = Conversions.ToInt32(arguments[first + index]);
            if (indexes.Length != array.Rank) throw new RankException("Array has a different number of indexes.");
            if (use != Use.Put) return array.GetValue(indexes);
            array.SetValue(Conversions.To(arguments[0], array.GetType().GetElementType()), indexes);
            return null;
        }

        static object Construct(Type type, object[] arguments, string[] names)
        {
            if (type.IsValueType && arguments.Length == 0) return Activator.CreateInstance(type);
            if (typeof(Delegate).IsAssignableFrom(type) && arguments.Length == 1) return Conversions.To(arguments[0], type);
            if (type.IsArray) {
                int[] lengths = new int[arguments.Length];
                for (int index = 0; index < lengths.Length; ++index) lengths[index] = Conversions.ToInt32(arguments[index]);
                return Array.CreateInstance(type.GetElementType(), lengths);
            }
            ConstructorInfo[] constructors = type.GetConstructors();
            if (type.IsAbstract || constructors.Length == 0) throw new MissingMemberException(Quoted(type, "New") + " is not available.");
            return CallBest(type, "New", constructors, null, arguments, names);
        }

        static object Invoke(Type type, object self, string name, Use use, object[] arguments, string[] names, BindingFlags scope)
        {
            MemberInfo[] members = type.GetMember(name, MemberTypes.Method | MemberTypes.Property | MemberTypes.Field,
                                                  kPublic | scope);
            if (members.Length == 0) {
                // An interface's members are not members of the interface that derives from it.
                if (type.IsInterface) {
                    foreach (Type contract in type.GetInterfaces()) {
                        if (contract.GetMember(name, kPublic | scope).Length > 0)
                            return Invoke(contract, self, name, use, arguments, names, scope);
                    }
                }
                throw new MissingMemberException(Quoted(type, name) + " is not available.");
            }
            if (members[0] is FieldInfo) return Field((FieldInfo)members[0], self, use, arguments, names);
            if (use == Use.Put) return Store(type, self, name, members, arguments, names);

            List<MethodBase> callable = new List<MethodBase>();
            foreach (MemberInfo member in members) {
                MethodBase method = member is PropertyInfo ? ((PropertyInfo)member).GetGetMethod() : member as MethodBase;
                if (method != null) callable.Add(method);
            }
            if (callable.Count == 0) throw new MissingMemberException(Quoted(type, name) + " can't be read.");
            try {
                return CallBest(type, name, callable.ToArray(), self, arguments, names);
            } catch (NoOverload) {
                if (arguments.Length == 0 || !callable.Exists(delegate(MethodBase each) { return each.GetParameters().Length == 0; }))
                    throw;
                // obj.List(1) for a List without parameters is the List's own default member.
                object whole = CallBest(type, name, callable.ToArray(), self, new object[0], null);
                return OnValue(whole, "", use, arguments, names);
            }
        }

        static object Field(FieldInfo field, object self, Use use, object[] arguments, string[] names)
        {
            if (!field.IsStatic && self == null) throw new NullReferenceException(Quoted(field.DeclaringType, field.Name) + " needs an object.");
            bool indexed = arguments.Length > (use == Use.Put ? 1 : 0);
            if (use == Use.Put && !indexed) {
                if (field.IsInitOnly || field.IsLiteral) throw new MissingMemberException(Quoted(field.DeclaringType, field.Name) + " can't be assigned.");
                field.SetValue(self, Conversions.To(arguments[0], field.FieldType));
                return null;
            }
            object value = field.GetValue(self);
            return indexed ? OnValue(value, "", use, arguments, names) : value;
        }

        // A property assignment: the value comes first, then the indexes.
        static object Store(Type type, object self, string name, MemberInfo[] members, object[] arguments, string[] names)
        {
            List<MethodBase> setters = new List<MethodBase>();
            List<MethodBase> getters = new List<MethodBase>();
            foreach (MemberInfo member in members) {
                PropertyInfo property = member as PropertyInfo;
                if (property == null) continue;
                if (property.GetSetMethod() != null) setters.Add(property.GetSetMethod());
                if (property.GetGetMethod() != null) getters.Add(property.GetGetMethod());
            }
            object[] rotated = new object[arguments.Length];
            Array.Copy(arguments, 1, rotated, 0, arguments.Length - 1);
            rotated[arguments.Length - 1] = arguments[0];
            if (setters.Count > 0) {
                try {
                    CallBest(type, name, setters.ToArray(), self, rotated, names);
                    for (int index = 1; index < arguments.Length; ++index) arguments[index] = rotated[index - 1];
                    return null;
                } catch (NoOverload) {
                    if (getters.Count == 0 || arguments.Length == 1) throw;
                }
            }
            if (getters.Count == 0 || arguments.Length == 1)
                throw new MissingMemberException(Quoted(type, name) + " can't be assigned.");
            object whole = CallBest(type, name, getters.ToArray(), self, new object[0], null);
            return OnValue(whole, "", Use.Put, arguments, names);
        }

        // Raised inside the binder when no overload takes the arguments, so that a caller may try another reading.
        sealed class NoOverload : ArgumentException
        {
            public NoOverload(string message, bool countWrong) : base(message) { CountWrong = countWrong; }
            public readonly bool CountWrong;
        }

        sealed class Binding
        {
            public MethodBase Method;
            public object[] Values;
            public int[] Sources;     // the argument each parameter came from, or -1
            public int Cost;
            public bool Expanded;
            public int Defaults;
        }

        static object CallBest(Type type, string name, MethodBase[] candidates, object self, object[] arguments, string[] names)
        {
            Binding best = null;
            bool countFits = false;
            foreach (MethodBase candidate in candidates) {
                bool fits;
                Binding binding = Bind(candidate, arguments, names, out fits);
                countFits |= fits;
                if (binding != null && (best == null || IsBetter(binding, best))) best = binding;
            }
            if (best == null) {
                if (!countFits && !NamesKnown(candidates, names)) {
                    NoOverload unknown = new NoOverload("No parameter of " + Quoted(type, name) + " has these names.", true);
                    unknown.Data["Orvalex.Basic.ErrorNumber"] = ErrorNumbers.NamedParameter;
                    throw unknown;
                }
                if (!countFits) {
                    NoOverload wrongCount = new NoOverload("Wrong number of parameters for " + Quoted(type, name) + ".", true);
                    wrongCount.Data["Orvalex.Basic.ErrorNumber"] = ErrorNumbers.ParameterCount;
                    throw wrongCount;
                }
                NoOverload mismatch = new NoOverload("No overload of " + Quoted(type, name) + " takes these arguments.", false);
                mismatch.Data["Orvalex.Basic.ErrorNumber"] = ErrorNumbers.TypeMismatch;
                throw mismatch;
            }
            if (!best.Method.IsStatic && !best.Method.IsConstructor && self == null)
                throw new NullReferenceException(Quoted(type, name) + " needs an object.");
            ParameterInfo[] parameters = best.Method.GetParameters();
            for (int index = 0; index < parameters.Length; ++index) {
                if (best.Sources[index] >= 0 || !best.Expanded || index != parameters.Length - 1)
                    best.Values[index] = Conversions.To(best.Values[index], parameters[index].ParameterType);
            }
            object result = best.Method.IsConstructor ? Construct((ConstructorInfo)best.Method, best.Values)
                                                      : Call((MethodInfo)best.Method, self, best.Values);
            for (int index = 0; index < parameters.Length; ++index) {
                if (parameters[index].ParameterType.IsByRef && best.Sources[index] >= 0)
                    arguments[best.Sources[index]] = best.Values[index];
            }
            return result;
        }

        // Whether one of the candidates has a parameter of each name.
        static bool NamesKnown(MethodBase[] candidates, string[] names)
        {
            if (names == null || names.Length == 0) return true;
            foreach (MethodBase candidate in candidates) {
                ParameterInfo[] parameters = candidate.GetParameters();
                bool all = true;
                foreach (string wanted in names) {
                    all &= Array.Exists(parameters, delegate(ParameterInfo parameter) {
                        return string.Compare(parameter.Name, wanted, StringComparison.OrdinalIgnoreCase) == 0;
                    });
                }
                if (all) return true;
            }
            return false;
        }

        static bool IsBetter(Binding candidate, Binding best)
        {
            if (candidate.Cost != best.Cost) return candidate.Cost < best.Cost;
            if (candidate.Expanded != best.Expanded) return !candidate.Expanded;
            if (candidate.Defaults != best.Defaults) return candidate.Defaults < best.Defaults;
            // The more derived declaration hides the other.
            return best.Method.DeclaringType != candidate.Method.DeclaringType &&
                   best.Method.DeclaringType.IsAssignableFrom(candidate.Method.DeclaringType);
        }

        static bool IsParamArray(ParameterInfo parameter)
        {
            return parameter.ParameterType.IsArray && parameter.GetCustomAttributes(typeof(ParamArrayAttribute), false).Length > 0;
        }

        // Null when the method does not take the arguments; `fits` tells whether their number would do.
        static Binding Bind(MethodBase method, object[] arguments, string[] names, out bool fits)
        {
            fits = false;
            int named = names == null ? 0 : names.Length;
            int positional = arguments.Length - named;
            if (positional < 0) return null;
            if (method.IsGenericMethodDefinition) {
                method = Instantiate((MethodInfo)method, arguments, positional);
                if (method == null) return null;
            }
            ParameterInfo[] parameters = method.GetParameters();
            Binding binding = new Binding();
            binding.Method = method;
            binding.Values = new object[parameters.Length];
            binding.Sources = new int[parameters.Length];
            bool[] filled = new bool[parameters.Length];
            for (int index = 0; index < parameters.Length; ++index) binding.Sources[index] = -1;

            bool hasParamArray = parameters.Length > 0 && IsParamArray(parameters[parameters.Length - 1]);
            int fixedCount = hasParamArray ? parameters.Length - 1 : parameters.Length;
            for (int index = 0; index < positional; ++index) {
                if (index < fixedCount) {
                    binding.Values[index] = arguments[index];
                    binding.Sources[index] = index;
                    filled[index] = true;
                    continue;
                }
                if (!hasParamArray) return null;
                // One array in the ParamArray's place is the array itself.
                if (index == fixedCount && positional == fixedCount + 1 && Cost(arguments[index], parameters[fixedCount].ParameterType) != kImpossible) {
                    binding.Values[fixedCount] = arguments[index];
                    binding.Sources[fixedCount] = index;
                    filled[fixedCount] = true;
                    break;
                }
                binding.Expanded = true;
                break;
            }
            for (int index = 0; index < named; ++index) {
                int place = Array.FindIndex(parameters, delegate(ParameterInfo parameter) {
                    return string.Compare(parameter.Name, names[index], StringComparison.OrdinalIgnoreCase) == 0;
                });
                if (place < 0 || filled[place]) return null;
                binding.Values[place] = arguments[positional + index];
                binding.Sources[place] = positional + index;
                filled[place] = true;
            }
            // Whether the arguments are enough is known before their types are looked at.
            for (int index = 0; index < parameters.Length; ++index) {
                if (filled[index] || (binding.Expanded && index == fixedCount)) continue;
                if (hasParamArray && index == fixedCount) {
                    binding.Values[index] = Array.CreateInstance(parameters[index].ParameterType.GetElementType(), 0);
                    continue;
                }
                if (!parameters[index].IsOptional) return null;
                object standard = parameters[index].DefaultValue;
                binding.Values[index] = standard is DBNull || standard is Missing ? Conversions.DefaultOf(parameters[index].ParameterType) : standard;
                ++binding.Defaults;
            }
            fits = true;
            int cost = 0;
            for (int index = 0; index < parameters.Length; ++index) {
                if (binding.Expanded && index == fixedCount) {
                    Type element = parameters[index].ParameterType.GetElementType();
                    Array rest = Array.CreateInstance(element, positional - fixedCount);
                    for (int item = fixedCount; item < positional; ++item) {
                        int each = Cost(arguments[item], element);
                        if (each == kImpossible) return null;
                        cost += each;
                        rest.SetValue(Conversions.To(arguments[item], element), item - fixedCount);
                    }
                    binding.Values[index] = rest;
                    continue;
                }
                if (!filled[index]) continue;
                int one = Cost(binding.Values[index], parameters[index].ParameterType);
                if (one == kImpossible) return null;
                cost += one;
            }
            binding.Cost = cost;
            return binding;
        }

        // Type arguments read off the values given for parameters of type T, T() or ByRef T.
        static MethodInfo Instantiate(MethodInfo method, object[] arguments, int positional)
        {
            Type[] wanted = method.GetGenericArguments();
            Type[] found = new Type[wanted.Length];
            ParameterInfo[] parameters = method.GetParameters();
            for (int index = 0; index < parameters.Length && index < positional; ++index) {
                Type declared = parameters[index].ParameterType;
                if (declared.IsByRef) declared = declared.GetElementType();
                object value = arguments[index];
                if (value == null) continue;
                Type actual = value.GetType();
                if (declared.IsArray && actual.IsArray) {
                    declared = declared.GetElementType();
                    actual = actual.GetElementType();
                }
                if (declared.IsGenericParameter && found[declared.GenericParameterPosition] == null)
                    found[declared.GenericParameterPosition] = actual;
            }
            for (int index = 0; index < found.Length; ++index) {
                if (found[index] == null) found[index] = typeof(object);
            }
            try {
                return method.MakeGenericMethod(found);
            } catch (ArgumentException) {
                return null;
            }
        }

        static readonly Type[] widening = {
            typeof(bool), typeof(sbyte), typeof(byte), typeof(short), typeof(ushort), typeof(int), typeof(uint),
            typeof(long), typeof(ulong), typeof(decimal), typeof(float), typeof(double)
        };

        // How far `value` is from `type`: 0 when it is one, kImpossible when no conversion of the dialect reaches it.
        public static int Cost(object value, Type type)
        {
            if (type.IsByRef) type = type.GetElementType();
            if (value == null) return type.IsValueType ? 3 : 1;
            Type actual = value.GetType();
            if (actual == type) return 0;
            // A Char comes as a text of one character, but a String parameter takes that text as it is.
            if (type == typeof(char) && value is string && ((string)value).Length == 1) return 1;
            if (type.IsInstanceOfType(value)) return type == typeof(object) ? 8 : 2 + Distance(actual, type);
            bool numberWanted = Conversions.IsNumeric(type) || type.IsEnum;
            if (Conversions.IsNumber(value) && numberWanted) {
                int from = Array.IndexOf(widening, value is Enum ? Enum.GetUnderlyingType(actual) : actual);
                int to = Array.IndexOf(widening, type.IsEnum ? Enum.GetUnderlyingType(type) : type);
                return type.IsEnum ? 12 : to > from ? 4 + (to - from) : 20 + (from - to);
            }
            if (value is string && (numberWanted || type == typeof(DateTime) || type == typeof(char))) return 30;
            if (type == typeof(string) && (Conversions.IsNumber(value) || value is char || value is DateTime || value is char[])) return 30;
            if (typeof(Delegate).IsAssignableFrom(type) && value is IDelegate) return 6;
            if (type == typeof(char[]) && value is string) return 10;
            if (type.IsArray && value is Array && ((Array)value).Rank == type.GetArrayRank()) return 40;
            return kImpossible;
        }

        static int Distance(Type from, Type to)
        {
            int steps = 0;
            for (Type type = from; type != null && type != to; type = type.BaseType) ++steps;
            return Math.Min(steps, 5);
        }

        // What the member threw, not the wrapper that reflection puts around it.
        public static object Call(MethodInfo method, object self, object[] values)
        {
            try {
                return method.Invoke(self, values);
            } catch (TargetInvocationException wrapper) {
                throw Rethrown(wrapper);
            }
        }

        static object Construct(ConstructorInfo constructor, object[] values)
        {
            try {
                return constructor.Invoke(values);
            } catch (TargetInvocationException wrapper) {
                throw Rethrown(wrapper);
            }
        }

        // The exception itself, so that a script that catches it can compare it with the one it threw.
        static Exception Rethrown(TargetInvocationException wrapper)
        {
            return ErrorNumbers.Unwrapped(wrapper);
        }

        static object LateBound(object self, string name, Use use, object[] arguments, string[] names)
        {
            BindingFlags flags = use == Use.Put ? BindingFlags.SetProperty : BindingFlags.InvokeMethod | BindingFlags.GetProperty;
            object[] passed = arguments;
            if (use == Use.Put) {
                passed = new object[arguments.Length];
                Array.Copy(arguments, 1, passed, 0, arguments.Length - 1);
                passed[arguments.Length - 1] = arguments[0];
            }
            try {
                return self.GetType().InvokeMember(name.Length == 0 ? "[DISPID=0]" : name, flags, null, self, passed, null,
                                                   CultureInfo.CurrentCulture, names);
            } catch (TargetInvocationException wrapper) {
                throw Rethrown(wrapper);
            }
        }
    }
}
