// How .NET exceptions and the engine's error numbers stand for each other. An error travels to the engine as an HRESULT:
// a number up to 0xFFFF in the low word of a FACILITY_CONTROL failure, any other number as it is.
using System;
using System.Collections;
using System.IO;
using System.Reflection;
using System.Runtime.InteropServices;

namespace Orvalex.Basic
{
    public static class ErrorNumbers
    {
        public const int OutOfMemory = 10001;
        public const int IndexOutOfRange = 10023;
        public const int WrongIndexCount = 10025;
        public const int CannotOpenFile = 10051;
        public const int ReadPastEndOfFile = 10053;
        public const int FileOperationFailed = 10059;
        public const int InvalidFloatOperation = 10060;
        public const int DivideByZero = 10061;
        public const int Overflow = 10062;
        public const int TypeMismatch = 10080;
        public const int Automation = 10090;
        public const int NoSuchMember = 10091;
        public const int ObjectIsNothing = 10094;
        public const int ParameterCount = 10097;
        public const int NamedParameter = 10099;
        public const int DirectoryNotFound = 10100;
        public const int InvalidArgument = 10620;
        public const int NotImplemented = 10902;

        const string kNumberKey = "Orvalex.Basic.ErrorNumber";

        // Most derived first, so that the first match is the closest.
        static readonly Type[] types = {
            typeof(ArgumentNullException), typeof(ArgumentOutOfRangeException), typeof(ArgumentException),
            typeof(DivideByZeroException), typeof(OverflowException), typeof(ArithmeticException),
            typeof(FormatException), typeof(IndexOutOfRangeException), typeof(InvalidCastException),
            typeof(ObjectDisposedException), typeof(InvalidOperationException), typeof(MissingMemberException),
            typeof(NotImplementedException), typeof(NotSupportedException), typeof(NullReferenceException),
            typeof(OutOfMemoryException), typeof(RankException), typeof(TimeoutException),
            typeof(UnauthorizedAccessException), typeof(DirectoryNotFoundException), typeof(EndOfStreamException),
            typeof(FileNotFoundException), typeof(IOException), typeof(COMException), typeof(ApplicationException),
            typeof(SystemException), typeof(Exception)
        };
        static readonly int[] numbers = {
            unchecked((int)0x80004003), unchecked((int)0x80131502), InvalidArgument, DivideByZero, Overflow,
            InvalidFloatOperation, unchecked((int)0x80131537), IndexOutOfRange, TypeMismatch,
            unchecked((int)0x80131622), unchecked((int)0x80131509), NoSuchMember, NotImplemented,
            unchecked((int)0x80131515), ObjectIsNothing, OutOfMemory, WrongIndexCount, unchecked((int)0x80131505),
            unchecked((int)0x80070005), DirectoryNotFound, ReadPastEndOfFile, CannotOpenFile, FileOperationFailed,
            Automation, unchecked((int)0x80131600), unchecked((int)0x80131501), unchecked((int)0x80131500)
        };

        public static int HResultOf(int number)
        {
            return number < 0 || number > 0xFFFF ? number : unchecked((int)0x800A0000) | number;
        }

        // The number that Err.Number shows for the exception.
        public static int NumberOf(Exception exception)
        {
            object kept = exception.Data[kNumberKey];
            if (kept is int) return (int)kept;
            COMException com = exception as COMException;
            if (com != null) return NumberOfFailure(com.ErrorCode);
            for (int index = 0; index < types.Length; ++index) {
                if (types[index].IsInstanceOfType(exception)) return numbers[index];
            }
            return numbers[numbers.Length - 1];
        }

        static int NumberOfFailure(int failure)
        {
            return (failure & unchecked((int)0xFFFF0000)) == unchecked((int)0x800A0000) ? failure & 0xFFFF : failure;
        }

        // The errors that share their exception type with another.
        static int Representative(int number)
        {
            if (number >= 10081 && number <= 10089) return TypeMismatch;  // the type of parameter #1 to #9
            switch (number) {
            case 10075: case 10510: case 10538: return TypeMismatch;  // Null, no object, operand and operator
            case 10022: case 10098: return IndexOutOfRange;  // no dimensions, a bad index
            case 10024: case ParameterCount: case NamedParameter: return InvalidArgument;  // bounds reversed
            case 10106: return CannotOpenFile;  // the source of a copy
            case CannotOpenFile: case ReadPastEndOfFile: case DirectoryNotFound: return number;
            }
            bool fileError = (number >= 10048 && number <= FileOperationFailed) || (number >= 10101 && number <= 10107);
            return fileError ? FileOperationFailed : number;
        }

        // An exception of the type that stands for the number, which it keeps.
        public static Exception ExceptionFor(int number, string message)
        {
            if (string.IsNullOrEmpty(message)) message = null;
            int wanted = Representative(number);
            Exception made = null;
            for (int index = 0; index < numbers.Length && number != 0; ++index) {
                if (numbers[index] != wanted || types[index] == typeof(COMException)) continue;
                made = Create(types[index], message);
                break;
            }
            if (made == null) made = new COMException(message, HResultOf(number));
            if (number != 0) made.Data[kNumberKey] = number;
            return made;
        }

        static Exception Create(Type type, string message)
        {
            if (message == null) return (Exception)Activator.CreateInstance(type);
            // Their first string parameter is the name of the argument.
            if (type == typeof(ArgumentNullException) || type == typeof(ArgumentOutOfRangeException))
                return (Exception)Activator.CreateInstance(type, new object[] { null, message });
            if (type == typeof(ObjectDisposedException)) return new ObjectDisposedException(null, message);
            return (Exception)Activator.CreateInstance(type, new object[] { message });
        }

        // What a reflection call threw, without the wrapper.
        public static Exception Unwrapped(Exception exception)
        {
            while ((exception is TargetInvocationException || exception is EngineError) && exception.InnerException != null)
                exception = exception.InnerException;
            return exception;
        }
    }

    // The failure that carries an exception to the engine: the runtime turns its HResult, Message, Source and HelpLink
    // into the HRESULT and error information of the COM call.
    public sealed class EngineError : Exception
    {
        public EngineError(Exception exception)
            : base(exception.Message, exception)
        {
            HResult = ErrorNumbers.HResultOf(ErrorNumbers.NumberOf(exception));
            Source = exception.Source;
            HelpLink = exception.HelpLink;
        }

        public EngineError(int number, string message)
            : base(message)
        {
            HResult = ErrorNumbers.HResultOf(number);
        }

        public int HResultValue { get { return HResult; } }
    }
}
