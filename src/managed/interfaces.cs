// The COM face of the helper, member for member as the engine's type library declares it. A test compares this file
// with the library's source, so a change here without one there (or the other way round) does not go unnoticed.
using System;
using System.Runtime.InteropServices;

namespace Orvalex.Basic
{
    // One .NET value.
    [ComVisible(true), Guid("B20ABCF9-3858-11D6-8F7F-0000861EF01D"), InterfaceType(ComInterfaceType.InterfaceIsDual)]
    public interface INetBox
    {
        [DispId(1)] [return: MarshalAs(UnmanagedType.Struct)] object GetValue();
        [DispId(2)] void SetValue([MarshalAs(UnmanagedType.Struct)] object Value);
        [DispId(3)] [return: MarshalAs(UnmanagedType.VariantBool)] bool IsArray();
        [DispId(4)] [return: MarshalAs(UnmanagedType.VariantBool)] bool IsComObject();
        [DispId(5)] [return: MarshalAs(UnmanagedType.VariantBool)] bool IsError();
        [DispId(6)] [return: MarshalAs(UnmanagedType.VariantBool)] bool IsMissing();
        [DispId(7)] [return: MarshalAs(UnmanagedType.VariantBool)] bool IsNothing();
        [DispId(8)] [return: MarshalAs(UnmanagedType.VariantBool)] bool IsReference();
        [DispId(9)] int GetLBound(short I);
        [DispId(10)] int GetUBound(short I);
        [DispId(11)] INetBox ExecMonadicOp(short Opnum);
        [DispId(12)] INetBox ExecDyadicOp(short Opnum, INetBox Box);
        [DispId(13)] [return: MarshalAs(UnmanagedType.VariantBool)] bool ExecBooleanOp(short Opnum, INetBox Box);
        [DispId(14)] void ExecAssignOp(short Opnum, INetBox Box);
        [DispId(15)] [return: MarshalAs(UnmanagedType.BStr)] string ToString2();
        [DispId(16)] void Dispose(ref INetBox Ex);
        [DispId(17)] [return: MarshalAs(UnmanagedType.BStr)] string GetTypeName([MarshalAs(UnmanagedType.VariantBool)] bool Raw);
        [DispId(18)] [return: MarshalAs(UnmanagedType.Struct)] object GetIndexed(
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_I4)] int[] Indexes, ref INetBox Ex);
        [DispId(19)] void SetIndexed([MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_I4)] int[] Indexes,
            ref INetBox Ex, [MarshalAs(UnmanagedType.Struct)] object Value);
        [DispId(20)] int GetRank();
        [DispId(21)] INetBox GetEnumerator();
        [DispId(22)] void EnumeratorReset();
        [DispId(23)] [return: MarshalAs(UnmanagedType.VariantBool)] bool EnumeratorMoveNext();
        [DispId(24)] INetBox EnumeratorCurrent();
        [DispId(25)] INetBox Copy();
        [DispId(26)] void ThrowException();
    }

    [ComVisible(true), Guid("B20ABCFA-3858-11D6-8F7F-0000861EF01D"), InterfaceType(ComInterfaceType.InterfaceIsDual)]
    public interface INetType
    {
        [DispId(1)] string Name { [return: MarshalAs(UnmanagedType.BStr)] get; }
        [DispId(2)] int VT { get; }
        [DispId(3)] void Connect(long cookie);
        [DispId(4)] [return: MarshalAs(UnmanagedType.VariantBool)] bool Createable();
        [DispId(5)] void Disconnect();
        [DispId(6)] INetBox InvokeMember(INetBox Box, [MarshalAs(UnmanagedType.BStr)] string MemberName, short InvokeKind,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_DISPATCH, SafeArrayUserDefinedSubType = typeof(INetBox))] ref INetBox[] Args,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_BSTR)] string[] Names, ref INetBox Ex);
        [DispId(7)] [return: MarshalAs(UnmanagedType.BStr)] string Keywords();
        [DispId(8)] int Validate([MarshalAs(UnmanagedType.BStr)] string MemberName, short InvokeKind,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_I4)] int[] vts,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_BSTR)] string[] Names);
    }

    [ComVisible(true), Guid("B20ABCFB-3858-11D6-8F7F-0000861EF01D"), InterfaceType(ComInterfaceType.InterfaceIsDual)]
    public interface INetMember
    {
        [DispId(1)] string Name { [return: MarshalAs(UnmanagedType.BStr)] get; }
    }

    // The assemblies and imports that one module sees.
    [ComVisible(true), Guid("B20ABCFC-3858-11D6-8F7F-0000861EF01D"), InterfaceType(ComInterfaceType.InterfaceIsDual)]
    public interface INetContext
    {
        [DispId(1)] [return: MarshalAs(UnmanagedType.VariantBool)] bool AddAssembly(short system, short user,
            [MarshalAs(UnmanagedType.Struct)] object Assembly);
        [DispId(2)] [return: MarshalAs(UnmanagedType.VariantBool)] bool AddImport([MarshalAs(UnmanagedType.BStr)] string Prefix);
        [DispId(3)] void Detach();
        [DispId(4)] [return: MarshalAs(UnmanagedType.BStr)] string NetNames(int Flags, [MarshalAs(UnmanagedType.BStr)] string Prefix,
            [MarshalAs(UnmanagedType.BStr)] string Imports);
    }

    // How .NET code calls a script delegate: the engine implements it, and ComDelegate is the cookie that the engine
    // gave with the delegate.
    [ComImport, Guid("B20ABCEB-3858-11D6-8F7F-0000861EF01D"), InterfaceType(ComInterfaceType.InterfaceIsDual)]
    public interface ICOMCallback
    {
        [DispId(1)] void ComDelegateInvoke(long ComDelegate,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_DISPATCH, SafeArrayUserDefinedSubType = typeof(INetBox))] ref INetBox[] Args,
            ref INetBox Result);
    }

    // A script's AddressOf object, when it reaches .NET code as a plain value.
    [ComImport, Guid("B20ABCEA-3858-11D6-8F7F-0000861EF01D"), InterfaceType(ComInterfaceType.InterfaceIsDual)]
    public interface IDelegate
    {
        [DispId(0x10000)] [return: MarshalAs(UnmanagedType.Struct)] object Invoke(
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_VARIANT)] object[] PA);
    }

    [ComVisible(true), Guid("B20ABCF8-3858-11D6-8F7F-0000861EF01D"), InterfaceType(ComInterfaceType.InterfaceIsDual)]
    public interface INetUtil
    {
        [DispId(0)] string Version { [return: MarshalAs(UnmanagedType.BStr)] get; }
        [DispId(1)] [return: MarshalAs(UnmanagedType.VariantBool)] bool CompatibilityCheck(
            [MarshalAs(UnmanagedType.BStr)] string OrvalexBasicVersion);
        [DispId(2)] void AttachCallback(ICOMCallback Callback);
        [DispId(3)] INetBox CreateBox();
        [DispId(4)] INetBox CreateCOMException(int Err, [MarshalAs(UnmanagedType.BStr)] string Source,
            [MarshalAs(UnmanagedType.BStr)] string Message, [MarshalAs(UnmanagedType.BStr)] string HelpFile, int context);
        [DispId(5)] INetContext CreateNetContext(INetContext ParentContext);
        [DispId(6)] long CookieFromVT(int VT);
        [DispId(7)] INetBox NetTypeFromVT(int VT);
        [DispId(8)] [return: MarshalAs(UnmanagedType.BStr)] string NetTypeName(int VT);
        [DispId(9)] int NetTypeResolve(INetContext NetContext, [MarshalAs(UnmanagedType.BStr)] string Name, ref INetType NetType);
        [DispId(10)] void RaiseError(INetBox Ex);
        [DispId(11)] INetBox BoxCast(INetBox Box, short castop, int VT);
        [DispId(12)] [return: MarshalAs(UnmanagedType.VariantBool)] bool BoxIsAVT(INetBox Box, int VT);
        [DispId(13)] [return: MarshalAs(UnmanagedType.VariantBool)] bool NetTypeIsAVT(INetType NetType, int VT);
        [DispId(14)] INetBox BoxInvokeMember(INetBox Box, int VT, [MarshalAs(UnmanagedType.BStr)] string MemberName,
            short InvokeKind,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_DISPATCH, SafeArrayUserDefinedSubType = typeof(INetBox))] ref INetBox[] Args,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_BSTR)] string[] Names, ref INetBox Ex);
        [DispId(15)] int Validate(int VT, [MarshalAs(UnmanagedType.BStr)] string MemberName, short InvokeKind,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_I4)] int[] vts,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_BSTR)] string[] Names);
        [DispId(16)] [return: MarshalAs(UnmanagedType.BStr)] string GAC([MarshalAs(UnmanagedType.BStr)] string Filter);
        [DispId(17)] [return: MarshalAs(UnmanagedType.BStr)] string GetAssemblyName([MarshalAs(UnmanagedType.BStr)] string Path);
        [DispId(18)] [return: MarshalAs(UnmanagedType.IDispatch)] object LoadAssembly(
            [MarshalAs(UnmanagedType.BStr)] string AssemblyName);
        [DispId(19)] [return: MarshalAs(UnmanagedType.IDispatch)] object LoadAssemblyFile([MarshalAs(UnmanagedType.BStr)] string Path);
        [DispId(20)] [return: MarshalAs(UnmanagedType.VariantBool)] bool ReferenceMatch(
            [MarshalAs(UnmanagedType.BStr)] string AssemblyName1, [MarshalAs(UnmanagedType.BStr)] string AssemblyName2);
        [DispId(21)] [return: MarshalAs(UnmanagedType.VariantBool)] bool ReferenceBetter(
            [MarshalAs(UnmanagedType.BStr)] string AssemblyName1, [MarshalAs(UnmanagedType.BStr)] string AssemblyName2);
        [DispId(22)] void RedimArray(ref INetBox Box, int VT,
            [MarshalAs(UnmanagedType.SafeArray, SafeArraySubType = VarEnum.VT_I4)] int[] Lengths, ref INetBox Ex);
        [DispId(23)] void AddRemoveHandler(INetBox EventBox, [MarshalAs(UnmanagedType.BStr)] string EventName,
            INetBox NetDelegateBox, [MarshalAs(UnmanagedType.VariantBool)] bool Add);
        [DispId(24)] INetBox ManageNetDelegates(ref INetBox Box, int VT, long ComDelegate);
        [DispId(25)] INetBox ManageNetDelegates2(ref INetBox Box, INetBox EventBox,
            [MarshalAs(UnmanagedType.BStr)] string EventName, long ComDelegate);
        [DispId(26)] void ReleaseNetDelegates(INetBox Box);
        [DispId(27)] [return: MarshalAs(UnmanagedType.BStr)] string BoxFormat(INetBox Box,
            [MarshalAs(UnmanagedType.BStr)] string Style);
        [DispId(28)] void Cleanup();
    }
}
