// .NET delegates that stand for script procedures. Each is made by a method emitted once per delegate type, which
// packs the arguments into an array, hands them to an Invoker and unpacks what comes back, ByRef arguments included.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Reflection.Emit;

namespace Orvalex.Basic
{
    // What a delegate calls.
    public abstract class Invoker
    {
        // May change the arguments, which ByRef parameters then receive.
        public abstract object Invoke(object[] arguments);

        // Once the script's procedure has ended.
        public virtual bool IsReleased { get { return false; } }

        // The result or an argument in the type that the delegate declares.
        public static object ConvertTo(object value, Type type) { return Conversions.To(value, type); }
    }

    // A script procedure that reached .NET code as a plain object.
    public sealed class DirectInvoker : Invoker
    {
        readonly IDelegate target;

        public DirectInvoker(IDelegate target) { this.target = target; }

        public override object Invoke(object[] arguments)
        {
            object[] passed = new object[arguments.Length];
            for (int index = 0; index < passed.Length; ++index) passed[index] = Values.ToVariant(arguments[index]);
            object result = target.Invoke(passed);
            for (int index = 0; index < passed.Length; ++index) arguments[index] = Values.FromVariant(passed[index]);
            return Values.FromVariant(result);
        }

        public override bool Equals(object other)
        {
            DirectInvoker invoker = other as DirectInvoker;
            return invoker != null && ReferenceEquals(invoker.target, target);
        }

        public override int GetHashCode() { return target.GetHashCode(); }
    }

    // A script procedure that the engine registered: it is called back through the engine's ComCallback, until the
    // engine lets it go.
    sealed class CallbackInvoker : Invoker
    {
        readonly NetUtil2 callback;
        long cookie;

        public CallbackInvoker(NetUtil2 callback, long cookie)
        {
            this.callback = callback;
            this.cookie = cookie;
        }

        public override bool IsReleased { get { return cookie == 0; } }
        public void Release() { cookie = 0; }

        public override object Invoke(object[] arguments)
        {
            if (cookie == 0) throw new NullReferenceException("The procedure of this delegate has ended.");
            INetBox[] boxes = new INetBox[arguments.Length];
            for (int index = 0; index < boxes.Length; ++index) boxes[index] = new NetBox(arguments[index]);
            INetBox result = null;
            callback.ComDelegateInvoke(cookie, ref boxes, ref result);
            for (int index = 0; index < arguments.Length && boxes != null && index < boxes.Length; ++index)
                arguments[index] = NetBox.ValueOf(boxes[index]);
            return NetBox.ValueOf(result);
        }
    }

    public static class ScriptDelegates
    {
        static readonly Dictionary<Type, DynamicMethod> made = new Dictionary<Type, DynamicMethod>();
        static readonly MethodInfo invoke = typeof(Invoker).GetMethod("Invoke");
        static readonly MethodInfo convert = typeof(Invoker).GetMethod("ConvertTo");
        static readonly MethodInfo typeFromHandle = typeof(Type).GetMethod("GetTypeFromHandle");

        public static Delegate Wrap(Type type, IDelegate target) { return Make(type, new DirectInvoker(target)); }

        // The invoker of a delegate that this helper made; null for any other.
        public static Invoker InvokerOf(Delegate made)
        {
            return made == null ? null : made.Target as Invoker;
        }

        public static Delegate Make(Type type, Invoker invoker)
        {
            if (!typeof(Delegate).IsAssignableFrom(type) || type.IsAbstract)
                throw new ArgumentException("'" + type.FullName + "' is not a delegate type.");
            DynamicMethod method;
            lock (made) {
                if (!made.TryGetValue(type, out method)) made[type] = method = Emit(type);
            }
            return method.CreateDelegate(type, invoker);
        }

        static DynamicMethod Emit(Type type)
        {
            MethodInfo signature = type.GetMethod("Invoke");
            ParameterInfo[] parameters = signature.GetParameters();
            Type[] types = new Type[parameters.Length + 1];
            types[0] = typeof(Invoker);
            for (int index = 0; index < parameters.Length; ++index) types[index + 1] = parameters[index].ParameterType;
            DynamicMethod method = new DynamicMethod("ScriptProcedure", signature.ReturnType, types, typeof(Invoker).Module, true);
            ILGenerator code = method.GetILGenerator();
            LocalBuilder arguments = code.DeclareLocal(typeof(object[]));
            code.Emit(OpCodes.Ldc_I4, parameters.Length);
            code.Emit(OpCodes.Newarr, typeof(object));
            code.Emit(OpCodes.Stloc, arguments);
            for (int index = 0; index < parameters.Length; ++index) {
                Type declared = parameters[index].ParameterType;
                Type value = declared.IsByRef ? declared.GetElementType() : declared;
                code.Emit(OpCodes.Ldloc, arguments);
                code.Emit(OpCodes.Ldc_I4, index);
                code.Emit(OpCodes.Ldarg, index + 1);
                if (declared.IsByRef) code.Emit(OpCodes.Ldobj, value);
                if (value.IsValueType) code.Emit(OpCodes.Box, value);
                code.Emit(OpCodes.Stelem_Ref);
            }
            code.Emit(OpCodes.Ldarg_0);
            code.Emit(OpCodes.Ldloc, arguments);
            code.Emit(OpCodes.Callvirt, invoke);
            for (int index = 0; index < parameters.Length; ++index) {
                Type declared = parameters[index].ParameterType;
                if (!declared.IsByRef) continue;
                Type value = declared.GetElementType();
                code.Emit(OpCodes.Ldarg, index + 1);
                code.Emit(OpCodes.Ldloc, arguments);
                code.Emit(OpCodes.Ldc_I4, index);
                code.Emit(OpCodes.Ldelem_Ref);
                EmitConversion(code, value);
                code.Emit(OpCodes.Stobj, value);
            }
            if (signature.ReturnType == typeof(void))
                code.Emit(OpCodes.Pop);
            else
                EmitConversion(code, signature.ReturnType);
            code.Emit(OpCodes.Ret);
            return method;
        }

        // The object on the stack becomes a `type`.
        static void EmitConversion(ILGenerator code, Type type)
        {
            code.Emit(OpCodes.Ldtoken, type);
            code.Emit(OpCodes.Call, typeFromHandle);
            code.Emit(OpCodes.Call, convert);
            code.Emit(OpCodes.Unbox_Any, type);
        }
    }

    // What the engine keeps with each AddressOf object: the delegates made from it, so that they can be cut loose when
    // the procedure's module ends. It holds the engine's cookie, never the object itself.
    public sealed class DelegateRecord
    {
        CallbackInvoker invoker;

        internal Delegate NewDelegate(Type type, NetUtil2 callback, long cookie)
        {
            if (invoker == null || invoker.IsReleased) invoker = new CallbackInvoker(callback, cookie);
            return ScriptDelegates.Make(type, invoker);
        }

        internal void Release()
        {
            if (invoker != null) invoker.Release();
            invoker = null;
        }
    }
}
