// AddHandler and RemoveHandler on .NET objects: the handler becomes a delegate of the event's own type.
using System;
using System.Reflection;

namespace Orvalex.Basic
{
    public static class Events
    {
        const BindingFlags kAny = BindingFlags.Public | BindingFlags.Instance | BindingFlags.Static | BindingFlags.IgnoreCase;

        // The delegate type of a handler; a COM object's events take any.
        public static Type HandlerType(object source, string name)
        {
            if (Naming.IsComObject(source)) return typeof(EventHandler);
            return Find(source, name).EventHandlerType;
        }

        public static EventInfo Find(object source, string name)
        {
            if (source == null) throw new NullReferenceException("Object reference not set to an instance of an object.");
            Type type = source as Type ?? source.GetType();
            EventInfo found = Naming.IsComObject(source) ? null : type.GetEvent(name ?? "", kAny);
            if (found == null) throw new MissingMemberException("'" + Naming.FullName(source) + "' has no event '" + name + "'.");
            return found;
        }

        public static void AddRemove(ComEvents sinks, object source, string name, object handler, bool add)
        {
            if (Naming.IsComObject(source)) {
                Invoker invoker = handler is Delegate ? ScriptDelegates.InvokerOf((Delegate)handler) : null;
                if (invoker == null && handler is IDelegate) invoker = new DirectInvoker((IDelegate)handler);
                if (invoker == null && handler != null) throw Conversions.Mismatch(handler, typeof(Delegate));
                if (invoker != null) sinks.AddRemove(source, name, invoker, add);
                return;
            }
            EventInfo found = Find(source, name);
            Delegate target = AsHandler(handler, found.EventHandlerType);
            if (target == null) return;
            // A Type stands for the class itself, whose Shared events it has.
            object owner = source is Type && found.GetAddMethod().IsStatic ? null : source;
            if (add)
                found.AddEventHandler(owner, target);
            else
                found.RemoveEventHandler(owner, target);
        }

        // A delegate of the event's type that calls what `handler` calls; null for Nothing.
        static Delegate AsHandler(object handler, Type type)
        {
            if (handler == null) return null;
            Delegate given = handler as Delegate;
            if (given == null) return (Delegate)Conversions.To(handler, type);
            if (given.GetType() == type) return given;
            Invoker invoker = ScriptDelegates.InvokerOf(given);
            if (invoker != null) return ScriptDelegates.Make(type, invoker);
            return Delegate.CreateDelegate(type, given.Target, given.Method);
        }
    }
}
