// The engine's handle on one .NET value. The engine never looks inside: every operation on the value is a call here.
using System;
using System.Collections;
using System.Runtime.InteropServices;

namespace Orvalex.Basic
{
    [ComVisible(true), ClassInterface(ClassInterfaceType.None)]
    public sealed class NetBox : INetBox
    {
        object value;

        public NetBox() { }
        public NetBox(object value) { this.value = value; }

        public object Value { get { return value; } set { this.value = value; } }

        // Null for Nothing; a box that this helper did not make holds what its GetValue gives.
        public static object ValueOf(INetBox box)
        {
            if (box == null) return null;
            NetBox own = box as NetBox;
            return own != null ? own.value : Values.FromVariant(box.GetValue());
        }

        // The value

        public object GetValue() { return Guard.Run(delegate { return Values.ToVariant(value); }); }
        public void SetValue(object from) { Guard.Run(delegate { value = Values.FromVariant(from); return null; }); }
        public INetBox Copy() { return new NetBox(Values.Copied(value)); }

        public string ToString2()
        {
            return (string)Guard.Run(delegate {
                if (value == null) return "Nothing";
                return Values.IsSimple(value) && !(value is DBNull) ? Conversions.ToText(value) : value.ToString();
            });
        }

        public string GetTypeName(bool raw) { return raw ? Naming.FullName(value) : Naming.BasicName(value); }

        // A COM object without a Dispose method is disposed of by its release.
        public void Dispose(ref INetBox exception)
        {
            object resource = value;
            Guard.Call(ref exception, delegate {
                IDisposable disposable = resource as IDisposable;
                if (disposable != null) disposable.Dispose();
                else if (resource != null && !Naming.IsComObject(resource)) Invocation.OnValue(resource, "Dispose", Use.Call, new object[0], null);
            });
        }

        public void ThrowException()
        {
            Exception exception = value as Exception;
            if (exception != null) throw new EngineError(exception);
            throw new EngineError(value == null ? ErrorNumbers.ObjectIsNothing : ErrorNumbers.TypeMismatch,
                                  value == null ? "The box holds no exception." : "The box holds no exception but a " + Naming.BasicName(value) + ".");
        }

        // Tests

        public bool IsArray() { return value is Array; }
        public bool IsComObject() { return Naming.IsComObject(value); }
        public bool IsError() { return value is Exception; }
        public bool IsMissing() { return value is System.Reflection.Missing; }
        public bool IsNothing() { return value == null; }
        public bool IsReference() { return value != null && !value.GetType().IsValueType; }

        // Operators

        public INetBox ExecMonadicOp(short op)
        {
            return (INetBox)Guard.Run(delegate { return new NetBox(Operators.Monadic((MonadicOp)op, value)); });
        }

        public INetBox ExecDyadicOp(short op, INetBox right)
        {
            return (INetBox)Guard.Run(delegate { return new NetBox(Operators.Dyadic((DyadicOp)op, value, ValueOf(right))); });
        }

        public bool ExecBooleanOp(short op, INetBox right)
        {
            return (bool)Guard.Run(delegate { return Conversions.ToBool(Operators.Dyadic((DyadicOp)op, value, ValueOf(right))); });
        }

        public void ExecAssignOp(short op, INetBox right)
        {
            Guard.Run(delegate {
                if (op < 0 || op >= Operators.AssignCount) throw new NotImplementedException();
                value = Operators.Dyadic(Operators.OperatorOf((AssignOp)op), value, ValueOf(right));
                return null;
            });
        }

        // Arrays

        Array RequireArray()
        {
            Array array = value as Array;
            if (array != null) return array;
            if (value == null) throw new NullReferenceException("Object reference not set to an instance of an object.");
            throw new InvalidCastException("A " + Naming.BasicName(value) + " is no array.");
        }

        public int GetRank() { return value is Array ? ((Array)value).Rank : 0; }

        public int GetLBound(short dimension)
        {
            return (int)Guard.Run(delegate { return Dimension(dimension).GetLowerBound(dimension); });
        }

        public int GetUBound(short dimension)
        {
            return (int)Guard.Run(delegate { return Dimension(dimension).GetUpperBound(dimension); });
        }

        Array Dimension(int dimension)
        {
            Array array = RequireArray();
            if (dimension < 0 || dimension >= array.Rank) throw new IndexOutOfRangeException("Array index out of range.");
            return array;
        }

        public object GetIndexed(int[] indexes, ref INetBox exception)
        {
            object result = Values.Nothing;
            Guard.Call(ref exception, delegate { result = Values.ElementToVariant(RequireArray().GetValue(Checked(indexes))); });
            return result;
        }

        public void SetIndexed(int[] indexes, ref INetBox exception, object from)
        {
            Guard.Call(ref exception, delegate {
                Array array = RequireArray();
                array.SetValue(Conversions.To(Values.FromVariant(from), array.GetType().GetElementType()), Checked(indexes));
            });
        }

        int[] Checked(int[] indexes)
        {
            if (indexes == null || indexes.Length != RequireArray().Rank) throw new RankException("Array has a different number of indexes.");
            return indexes;
        }

        // Enumeration. There is none for a COM collection: the engine asks that for its own.

        public INetBox GetEnumerator()
        {
            IEnumerable items = value as IEnumerable;
            if (items == null || Naming.IsComObject(value)) return null;
            return new NetBox(items.GetEnumerator());
        }

        IEnumerator RequireEnumerator()
        {
            IEnumerator enumerator = value as IEnumerator;
            if (enumerator == null) throw new InvalidCastException("The box holds no enumerator.");
            return enumerator;
        }

        public void EnumeratorReset() { Guard.Run(delegate { RequireEnumerator().Reset(); return null; }); }
        public bool EnumeratorMoveNext() { return (bool)Guard.Run(delegate { return RequireEnumerator().MoveNext(); }); }
        public INetBox EnumeratorCurrent() { return (INetBox)Guard.Run(delegate { return new NetBox(RequireEnumerator().Current); }); }

        public override string ToString() { return ToString2(); }
    }
}
