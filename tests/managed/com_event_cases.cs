// The sink that a COM object's connection point calls, driven through its own function table as a source would.
using System;
using System.Runtime.InteropServices;
using Orvalex.Basic;

namespace Orvalex.Basic.Tests
{
    public static class ComEventCases
    {
        [UnmanagedFunctionPointer(CallingConvention.StdCall)]
        delegate int AnyFunction(IntPtr self);

        // A function of the sink's table. The runtime gives back the delegate behind the pointer, whose own type decides
        // the parameters; ref and out arguments come back in `arguments`.
        static int Call(IntPtr self, int index, object[] arguments)
        {
            IntPtr table = Marshal.ReadIntPtr(self);
            Delegate function = Marshal.GetDelegateForFunctionPointer(Marshal.ReadIntPtr(table, index * IntPtr.Size), typeof(AnyFunction));
            return (int)function.DynamicInvoke(arguments);
        }

        // Sub Report(ByVal newName As String, ByRef cancel As Boolean): cancel = newName = "bad"
        sealed class Report : IDelegate
        {
            public string Seen;
            public object Invoke(object[] arguments)
            {
                Seen = (string)arguments[0];
                if (Seen == "fail") throw new InvalidOperationException("The handler failed.");
                arguments[1] = Seen == "bad";
                return null;
            }
        }

        // Fires the event with (newName, ByRef cancel) and gives back what cancel became.
        static int Fire(IntPtr sink, int member, string newName, out short cancel, IntPtr exception)
        {
            int size = IntPtr.Size == 8 ? 24 : 16;
            IntPtr flag = Marshal.AllocHGlobal(8);
            IntPtr arguments = Marshal.AllocHGlobal(2 * size);
            IntPtr parameters = Marshal.AllocHGlobal(Marshal.SizeOf(typeof(System.Runtime.InteropServices.ComTypes.DISPPARAMS)));
            try {
                Marshal.WriteInt16(flag, 0);
                for (int offset = 0; offset < 2 * size; offset += 4) Marshal.WriteInt32(arguments, offset, 0);
                Marshal.WriteInt16(arguments, (short)(0x4000 | (short)VarEnum.VT_BOOL));
                Marshal.WriteIntPtr(arguments, 8, flag);
                Marshal.GetNativeVariantForObject(newName, new IntPtr(arguments.ToInt64() + size));
                System.Runtime.InteropServices.ComTypes.DISPPARAMS passed = new System.Runtime.InteropServices.ComTypes.DISPPARAMS();
                passed.rgvarg = arguments;
                passed.cArgs = 2;
                Marshal.StructureToPtr(passed, parameters, false);
                int status = Call(sink, 6, new object[] { sink, member, Guid.Empty, 1033, (short)1, parameters, IntPtr.Zero, exception, IntPtr.Zero });
                cancel = Marshal.ReadInt16(flag);
                return status;
            } finally {
                Marshal.FreeHGlobal(parameters);
                Marshal.FreeHGlobal(arguments);
                Marshal.FreeHGlobal(flag);
            }
        }

        [Case]
        public static void ASinkCallsItsHandlerAndChangesByRefArguments()
        {
            Guid events = Guid.NewGuid();
            Report report = new Report();
            ComEventSink sink = new ComEventSink(events, 7, IntPtr.Zero, new DirectInvoker(report));
            IntPtr self = sink.Pointer;
            object[] asked = { self, events, IntPtr.Zero };
            Check.Equal(0, Call(self, 0, asked), "QueryInterface for the event interface");
            Check.True((IntPtr)asked[2] == self, "answers itself");
            Check.Equal(unchecked((int)0x80004002), Call(self, 0, new object[] { self, Guid.NewGuid(), IntPtr.Zero }), "QueryInterface for another");
            Check.Equal(1, Call(self, 2, new object[] { self }), "Release of the QueryInterface");

            short cancel;
            Check.Equal(0, Fire(self, 7, "bad", out cancel, IntPtr.Zero), "Invoke");
            Check.Equal("bad", report.Seen, "the handler saw the first argument");
            Check.Equal((short)-1, cancel, "cancel = True went back through the reference");
            Check.Equal(0, Fire(self, 7, "good", out cancel, IntPtr.Zero), "Invoke again");
            Check.Equal((short)0, cancel, "unchanged");
            report.Seen = null;
            Fire(self, 8, "bad", out cancel, IntPtr.Zero);
            Check.True(report.Seen == null, "another event of the interface is not handled");

            IntPtr exception = Marshal.AllocHGlobal(8 * IntPtr.Size);
            try {
                Check.Equal(unchecked((int)0x80020009), Fire(self, 7, "fail", out cancel, exception), "a handler that throws");
                IntPtr description = Marshal.ReadIntPtr(exception, 2 * IntPtr.Size);
                Check.Equal("The handler failed.", Marshal.PtrToStringBSTR(description), "its description");
                Check.Equal(unchecked((int)0x80131509), Marshal.ReadInt32(exception, 7 * IntPtr.Size), "its error");
                Marshal.FreeBSTR(description);
                Marshal.FreeBSTR(Marshal.ReadIntPtr(exception, IntPtr.Size));
            } finally {
                Marshal.FreeHGlobal(exception);
            }
            Check.Equal(0, ComEventSink.Release(self), "the maker's reference is the last");
        }
    }
}
