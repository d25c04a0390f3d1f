'#Language "OVB-COM"
Option Explicit
' Declare calls that fill records, pass Any, call through pointers and report the system's last error.
Type SYSTEMTIME
    wYear As Integer
    wMonth As Integer
    wDayOfWeek As Integer
    wDay As Integer
    wHour As Integer
    wMinute As Integer
    wSecond As Integer
    wMilliseconds As Integer
End Type
Type RECT
    Left As Long
    Top As Long
    Right As Long
    Bottom As Long
End Type
Declare Sub GetSystemTime Lib "kernel32" (st As SYSTEMTIME)
Declare Function SystemTimeToFileTime Lib "kernel32" (st As SYSTEMTIME, ft As Currency) As Long
Declare Function SetRect Lib "user32" (r As RECT, ByVal l As Long, ByVal t As Long, ByVal rr As Long, ByVal b As Long) As Long
Declare Function UnionRect Lib "user32" (dst As RECT, a As RECT, b As RECT) As Long
Declare Function GetWindowsDirectory Lib "kernel32" Alias "GetWindowsDirectoryA" (ByVal buf As String, ByVal size As Long) As Long
Declare Function lstrlen Lib "kernel32" Alias "lstrlenA" (ByVal s As String) As Long
Declare Function lstrcpyW Lib "kernel32" (ByVal dst As PortInt, ByVal src As PortInt) As PortInt
Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" (dst As Any, src As Any, ByVal n As PortInt)
Declare Function wsprintf Lib "user32" Alias "wsprintfA" (ByVal buf As String, ByVal fmt As String, ByVal a As Long) As Long
Declare Function GetLastError Lib "kernel32" () As Long
Declare Function CloseHandle Lib "kernel32" (ByVal h As PortInt) As Long

Sub Main
    Dim st As SYSTEMTIME
    GetSystemTime st
    Debug.Print st.wYear >= 2024; st.wMonth >= 1 And st.wMonth <= 12
    st.wYear = 2001: st.wMonth = 1: st.wDay = 1: st.wHour = 0: st.wMinute = 0: st.wSecond = 0: st.wMilliseconds = 0
    Dim ft As Currency
    Debug.Print SystemTimeToFileTime(st, ft); ft
    Dim a As RECT, b As RECT, u As RECT
    SetRect a, 1, 2, 10, 20
    SetRect b, 5, -3, 30, 8
    Debug.Print UnionRect(u, a, b); u.Left; u.Top; u.Right; u.Bottom
    Dim buf As String, n As Long
    buf = Space(260)
    n = GetWindowsDirectory(buf, 260)
    Debug.Print n > 0; UCase(Left(buf, n)) Like "?:\WINDOWS"
    Debug.Print lstrlen("hello")
    Dim x As Long, y As Long
    x = 12345
    CopyMemory y, x, 4
    Debug.Print y
    Dim arr(3) As Long
    arr(0) = 7: arr(1) = 8
    CopyMemory arr(2), arr(0), 8
    Debug.Print arr(2); arr(3)
    buf = Space(64)
    n = wsprintf(buf, "n=%05d", 42)
    Debug.Print n; Left(buf, n)
    Dim s1 As String, s2 As String
    s1 = "copied": s2 = String(10, " ")
    lstrcpyW StrPtr(s2), StrPtr(s1)
    Debug.Print "[" & Left(s2, 6) & "]"
    Debug.Print CloseHandle(0); Err.LastDllError
End Sub

' expect: TrueTrue
' expect:  1 12622780800000
' expect:  1 1-3 30 20
' expect: TrueTrue
' expect:  5
' expect:  12345
' expect:  7 8
' expect:  7n=00042
' expect: [copied]
' expect:  0 6
