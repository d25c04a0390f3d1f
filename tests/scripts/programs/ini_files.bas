'#Language "OVB-COM"
' Settings kept in an INI file through the system, lists that come back as strings separated by zeros, and zeros
' carried through binary and text files.
Option Explicit
Declare Function WritePrivateProfileString Lib "kernel32" Alias "WritePrivateProfileStringA" (ByVal section As String, ByVal key As String, ByVal value As String, ByVal file As String) As Long
Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" (ByVal section As String, ByVal key As String, ByVal def As String, ByVal buffer As String, ByVal size As Long, ByVal file As String) As Long
Declare Function GetPrivateProfileInt Lib "kernel32" Alias "GetPrivateProfileIntA" (ByVal section As String, ByVal key As String, ByVal def As Long, ByVal file As String) As Long
Declare Function GetPrivateProfileSectionNames Lib "kernel32" Alias "GetPrivateProfileSectionNamesA" (ByVal buffer As String, ByVal size As Long, ByVal file As String) As Long
Declare Function GetLogicalDriveStrings Lib "kernel32" Alias "GetLogicalDriveStringsA" (ByVal size As Long, ByVal buffer As String) As Long

Function ReadIni(path As String, section As String, key As String, Optional def As String = "") As String
    Dim buffer As String, n As Long
    buffer = String(255, 0)
    n = GetPrivateProfileString(section, key, def, buffer, 255, path)
    ReadIni = Left(buffer, n)
End Function

Sub Main
    Dim path As String, buffer As String, n As Long, names As Variant, i As Long
    path = CurDir & "\settings.ini"
    WritePrivateProfileString "window", "width", "800", path
    WritePrivateProfileString "window", "title", "My App", path
    WritePrivateProfileString "recent", "file1", "a.txt", path
    WritePrivateProfileString "recent", "file2", "b.txt", path
    Debug.Print ReadIni(path, "window", "title"); "|"; ReadIni(path, "window", "missing", "dflt"); "|"; GetPrivateProfileInt("window", "width", 0, path) + 1
    WritePrivateProfileString "recent", "file1", vbNullString, path
    buffer = String(1024, 0)
    n = GetPrivateProfileString("recent", vbNullString, "", buffer, 1024, path)
    names = Split(Left(buffer, n - 1), vbNullChar)
    Debug.Print UBound(names); names(0)
    n = GetPrivateProfileSectionNames(buffer, 1024, path)
    names = Split(Left(buffer, n - 1), vbNullChar)
    Debug.Print Join(names, ",")
    Dim f As Integer, text As String
    f = FreeFile
    Open path For Input As #f
    Do Until EOF(f)
        Line Input #f, text
        Debug.Print "> "; text
    Loop
    Close #f
    buffer = String(256, 0)
    n = GetLogicalDriveStrings(256, buffer)
    names = Split(Left(buffer, n - 1), vbNullChar)
    Debug.Print n > 0; names(0) Like "?:\"
    Dim raw As String, back As String
    raw = "x" & Chr(0) & "y" & Chr(0)
    Open "bin.dat" For Binary As #f
    Put #f, , raw
    Close #f
    Debug.Print FileLen("bin.dat")
    back = Space(4)
    Open "bin.dat" For Binary As #f
    Get #f, , back
    Close #f
    Debug.Print back = raw; Len(Replace(back, Chr(0), ""))
    Open "zeros.txt" For Output As #f
    Print #f, raw
    Close #f
    Debug.Print FileLen("zeros.txt")
    Kill "zeros.txt": Kill "bin.dat": Kill path
End Sub
' expect: My App|dflt| 801
' expect:  0file2
' expect: window,recent
' expect: > [window]
' expect: > width=800
' expect: > title=My App
' expect: > [recent]
' expect: > file2=b.txt
' expect: TrueTrue
' expect:  4
' expect: True 2
' expect:  6
