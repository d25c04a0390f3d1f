'#Language "OVB-COM"
' Windows calls a utility script makes: records with fixed strings filled by the system, sizes passed and returned
' ByRef, the system's last error after a failing call, directories changed behind the engine's back, rectangles.
Option Explicit
Type FILETIME
    dwLowDateTime As Long
    dwHighDateTime As Long
End Type
Type WIN32_FIND_DATA
    dwFileAttributes As Long
    ftCreationTime As FILETIME
    ftLastAccessTime As FILETIME
    ftLastWriteTime As FILETIME
    nFileSizeHigh As Long
    nFileSizeLow As Long
    dwReserved0 As Long
    dwReserved1 As Long
    cFileName As String * 260
    cAlternate As String * 14
End Type
Type OSVERSIONINFO
    dwOSVersionInfoSize As Long
    dwMajorVersion As Long
    dwMinorVersion As Long
    dwBuildNumber As Long
    dwPlatformId As Long
    szCSDVersion As String * 128
End Type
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
Declare Function FindFirstFile Lib "kernel32" Alias "FindFirstFileA" (ByVal pattern As String, data As WIN32_FIND_DATA) As PortInt
Declare Function FindNextFile Lib "kernel32" Alias "FindNextFileA" (ByVal h As PortInt, data As WIN32_FIND_DATA) As Long
Declare Function FindClose Lib "kernel32" (ByVal h As PortInt) As Long
Declare Function GetVersionEx Lib "kernel32" Alias "GetVersionExA" (info As OSVERSIONINFO) As Long
Declare Function GetComputerName Lib "kernel32" Alias "GetComputerNameA" (ByVal buffer As String, size As Long) As Long
Declare Function GetUserName Lib "advapi32" Alias "GetUserNameA" (ByVal buffer As String, size As Long) As Long
Declare Sub GetLocalTime Lib "kernel32" (st As SYSTEMTIME)
Declare Function FileTimeToSystemTime Lib "kernel32" (ft As FILETIME, st As SYSTEMTIME) As Long
Declare Function DeleteFile Lib "kernel32" Alias "DeleteFileA" (ByVal path As String) As Long
Declare Function CreateDirectory Lib "kernel32" Alias "CreateDirectoryA" (ByVal path As String, ByVal security As PortInt) As Long
Declare Function SetCurrentDirectory Lib "kernel32" Alias "SetCurrentDirectoryA" (ByVal path As String) As Long
Declare Function GetCurrentDirectory Lib "kernel32" Alias "GetCurrentDirectoryW" (ByVal size As Long, ByVal buffer As PortInt) As Long
Declare Function MulDiv Lib "kernel32" (ByVal a As Long, ByVal b As Long, ByVal c As Long) As Long
Declare Function lstrcmpi Lib "kernel32" Alias "lstrcmpiA" (ByVal a As String, ByVal b As String) As Long
Declare Function GetTempFileName Lib "kernel32" Alias "GetTempFileNameA" (ByVal path As String, ByVal prefix As String, ByVal unique As Long, ByVal buffer As String) As Long
Declare Function GetFullPathName Lib "kernel32" Alias "GetFullPathNameA" (ByVal name As String, ByVal size As Long, ByVal buffer As String, part As PortInt) As Long
Declare Function SetRect Lib "user32" (r As RECT, ByVal l As Long, ByVal t As Long, ByVal rr As Long, ByVal b As Long) As Long
Declare Function OffsetRect Lib "user32" (r As RECT, ByVal dx As Long, ByVal dy As Long) As Long
Declare Function PtInRect Lib "user32" (r As RECT, ByVal pt As Huge_) As Long
Declare Function IntersectRect Lib "user32" (dst As RECT, a As RECT, b As RECT) As Long
Declare Function GetEnvironmentVariable Lib "kernel32" Alias "GetEnvironmentVariableA" (ByVal name As String, ByVal buffer As String, ByVal size As Long) As Long
Declare Function SetEnvironmentVariable Lib "kernel32" Alias "SetEnvironmentVariableA" (ByVal name As String, ByVal value As String) As Long
Declare Function CharLowerBuff Lib "user32" Alias "CharLowerBuffA" (ByVal s As String, ByVal n As Long) As Long

Function Trimmed(s As String) As String
    Dim i As Long
    i = InStr(s, Chr(0))
    If i > 0 Then Trimmed = Left(s, i - 1) Else Trimmed = s
End Function

Function ListFiles(pattern As String) As String
    Dim fd As WIN32_FIND_DATA, h As PortInt, names() As String, n As Long, i As Long, j As Long, t As String
    h = FindFirstFile(pattern, fd)
    If h = -1 Then
        ListFiles = "none " & Err.LastDllError
        Exit Function
    End If
    Do
        If (fd.dwFileAttributes And vbDirectory) = 0 Then
            ReDim Preserve names(n)
            names(n) = Trimmed(fd.cFileName) & ":" & fd.nFileSizeLow
            n = n + 1
        End If
    Loop While FindNextFile(h, fd) <> 0
    FindClose h
    For i = 0 To n - 2
        For j = i + 1 To n - 1
            If names(j) < names(i) Then t = names(i): names(i) = names(j): names(j) = t
        Next
    Next
    ListFiles = Join(names, " ")
End Function

Sub Main
    Dim f As Integer, i As Long
    For i = 1 To 3
        f = FreeFile
        Open "data" & i & ".txt" For Output As #f
        Print #f, String(i * 10, "x")
        Close #f
    Next
    Debug.Print ListFiles("data*.txt")                 ' expect: data1.txt:12 data2.txt:22 data3.txt:32
    Debug.Print ListFiles("nothing*.zzz")              ' expect: none 2

    Dim fd As WIN32_FIND_DATA, h As PortInt, st As SYSTEMTIME
    h = FindFirstFile("data2.txt", fd)
    FindClose h
    Debug.Print FileTimeToSystemTime(fd.ftLastWriteTime, st) <> 0   ' expect: True
    Debug.Print Abs(DateDiff("d", DateSerial(st.wYear, st.wMonth, st.wDay), FileDateTime("data2.txt"))) <= 1 ' expect: True

    Dim v As OSVERSIONINFO
    v.dwOSVersionInfoSize = 148
    Debug.Print GetVersionEx(v) <> 0; v.dwMajorVersion >= 5; v.dwPlatformId   ' expect: TrueTrue 2
    Debug.Print Len(v.szCSDVersion)                    ' expect:  128

    Dim buffer As String, size As Long, ok As Long
    size = 64
    buffer = String(size, 0)
    ok = GetComputerName(buffer, size)
    Debug.Print ok <> 0; size > 0; size = Len(Trimmed(buffer))  ' expect: TrueTrueTrue
    size = 64
    buffer = String(size, 0)
    ok = GetUserName(buffer, size)
    Debug.Print ok <> 0; size - 1 = Len(Trimmed(buffer))        ' expect: TrueTrue
    size = 1
    buffer = String(1, 0)
    ok = GetUserName(buffer, size)
    Debug.Print ok; Err.LastDllError; size > 1                  ' expect:  0 122True

    GetLocalTime st
    Debug.Print Abs(DateDiff("n", DateSerial(st.wYear, st.wMonth, st.wDay) + TimeSerial(st.wHour, st.wMinute, st.wSecond), Now)) <= 2 ' expect: True
    Debug.Print st.wDayOfWeek + 1 = Weekday(DateSerial(st.wYear, st.wMonth, st.wDay))  ' expect: True

    Debug.Print DeleteFile("no such file.txt"); Err.LastDllError   ' expect:  0 2
    Debug.Print DeleteFile("data3.txt"); Dir("data3.txt") = ""      ' expect:  1True
    Debug.Print CreateDirectory("sub", 0); CreateDirectory("sub", 0); Err.LastDllError  ' expect:  1 0 183
    Dim home As String
    home = CurDir
    Debug.Print SetCurrentDirectory("sub"); LCase(CurDir) = LCase(home & "\sub")   ' expect:  1True
    buffer = Space(300)
    size = GetCurrentDirectory(300, StrPtr(buffer))
    Debug.Print Left(buffer, size) = CurDir                          ' expect: True
    ChDir ".."
    Debug.Print LCase(CurDir) = LCase(home)                          ' expect: True
    RmDir "sub"

    Debug.Print MulDiv(1000000, 3000, 7); MulDiv(5, 3, 0); MulDiv(-7, 1, 2)    ' expect:  428571429-1-4
    Debug.Print lstrcmpi("Hello", "HELLO"); Sgn(lstrcmpi("abc", "abd"))          ' expect:  0-1

    buffer = String(260, 0)
    size = GetTempFileName(".", "ovb", 0, buffer)
    Debug.Print size <> 0; Len(Dir(Trimmed(buffer))) > 0                          ' expect: TrueTrue
    Kill Trimmed(buffer)

    Dim part As PortInt
    buffer = String(260, 0)
    size = GetFullPathName("data1.txt", 260, buffer, part)
    Debug.Print LCase(Left(buffer, size)) = LCase(home & "\data1.txt"); part <> 0 ' expect: TrueTrue

    Dim a As RECT, b As RECT, c As RECT
    SetRect a, 0, 0, 100, 50
    SetRect b, 60, 20, 200, 80
    OffsetRect a, 10, 5
    Debug.Print a.Left; a.Top; a.Right; a.Bottom                ' expect:  10 5 110 55
    Debug.Print IntersectRect(c, a, b); c.Left; c.Top; c.Right; c.Bottom   ' expect:  1 60 20 110 55
    Debug.Print PtInRect(a, 20 + 30 * 2 ^ 32); PtInRect(a, 5)   ' expect:  1 0

    Debug.Print SetEnvironmentVariable("OVB_PROG", "value 42")  ' expect:  1
    buffer = Space(50)
    size = GetEnvironmentVariable("OVB_PROG", buffer, 50)
    Debug.Print size; "["; Left(buffer, size); "]"; Environ("OVB_PROG")  ' expect:  8[value 42]value 42
    Debug.Print GetEnvironmentVariable("OVB_NONE_SUCH", buffer, 50); Err.LastDllError   ' expect:  0 203

    buffer = "MiXeD Case"
    Debug.Print CharLowerBuff(buffer, 5); buffer                 ' expect:  5mixed Case
End Sub
