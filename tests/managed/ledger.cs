// A small class library of the tests' own: what scripts meet in assemblies of their users.
using System;
using System.Collections.Generic;

[assembly: System.Reflection.AssemblyVersion("1.2.3.4")]

namespace Ledger
{
    public enum Currency { Euro = 1, Dollar = 2, Yen = 3 }

    public struct Amount
    {
        public decimal Value;
        public Currency Unit;

        public Amount(decimal value, Currency unit)
        {
            Value = value;
            Unit = unit;
        }

        public void Double() { Value *= 2; }
        public override string ToString() { return Value + " " + Unit; }
    }

    public delegate void ChangedHandler(Account sender, decimal balance);

    public class Account
    {
        readonly List<decimal> entries = new List<decimal>();
        public static int Opened;

        public Account() { ++Opened; }
        public Account(string owner) : this() { Owner = owner; }

        public string Owner;
        public event ChangedHandler Changed;
        public event EventHandler Closed;

        public decimal Balance
        {
            get {
                decimal sum = 0;
                foreach (decimal entry in entries) sum += entry;
                return sum;
            }
        }

        // An indexed property, which is the default member.
        public decimal this[int index]
        {
            get { return entries[index]; }
            set { entries[index] = value; }
        }

        public string Deposit(int amount) { return Add(amount, "Integer"); }
        public string Deposit(double amount) { return Add((decimal)amount, "Double"); }
        public string Deposit(string memo, decimal amount) { return Add(amount, memo); }
        public string Deposit(Amount amount) { return Add(amount.Value, amount.Unit.ToString()); }

        string Add(decimal amount, string how)
        {
            entries.Add(amount);
            if (Changed != null) Changed(this, Balance);
            return how;
        }

        public bool TryWithdraw(decimal amount, out decimal left)
        {
            left = Balance - amount;
            if (left < 0) return false;
            entries.Add(-amount);
            return true;
        }

        public static void Swap(ref string first, ref string second)
        {
            string held = first;
            first = second;
            second = held;
        }

        public static int Total(params int[] amounts)
        {
            int sum = 0;
            foreach (int amount in amounts) sum += amount;
            return sum;
        }

        public string Describe(string prefix, int width = 8, string suffix = "!")
        {
            return prefix + ":" + Owner.PadLeft(width) + suffix;
        }

        public void Close()
        {
            if (Closed != null) Closed(this, EventArgs.Empty);
        }

        public void Fail() { throw new InvalidOperationException("The account is closed."); }
    }
}
