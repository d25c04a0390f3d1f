'#Language "OVB-COM"
Declare Function AnsiLength Lib "kernel32" Alias "lstrlenA" (ByVal s As String) As Long
Declare Function WideAsAnsi Lib "kernel32" Alias "UNICODE:lstrlenA" (ByVal s As String) As Long
Declare Function SetEnvironmentVariable Lib "kernel32" (ByVal n As String, ByVal v As String) As Boolean
Declare Function GetEnvironmentVariable Lib "kernel32" (ByVal n As String, ByVal buffer As String, ByVal size As Long) As Long
Declare Sub UpperAnsi Lib "user32" Alias "CharUpperA" (ByVal s As String)
Declare Sub UpperWide Lib "user32" Alias "CharUpper" (ByVal s As String)
Declare Function GetModuleHandle Lib "kernel32" (ByVal n As String) As PortInt
Const Quiet = "quiet"

Sub Main
    Debug.Print AnsiLength("abc") & " " & WideAsAnsi("abc")            ' expect: 3 1

    Dim buffer As String, count As Long
    buffer = Space(20)
    Debug.Print SetEnvironmentVariable("OVB_TEST", ChrW(&H3A9) & "k")  ' expect: True
    Debug.Print CStr(CInt(SetEnvironmentVariable("OVB_OTHER", "k")))   ' expect: -1
    count = GetEnvironmentVariable("OVB_TEST", buffer, 20)
    Debug.Print count & " " & Hex(AscW(buffer))                        ' expect: 2 3A9

    ' A variable is written back, a constant never.
    buffer = Quiet
    UpperAnsi buffer
    UpperAnsi Quiet
    UpperWide Quiet
    Debug.Print buffer & " " & Quiet                                   ' expect: QUIET quiet

    Dim padded As String * 4, held
    padded = "ab"
    held = "cd"
    UpperWide padded
    UpperWide held
    Debug.Print padded & held                                          ' expect: AB  CD

    ' Only a null pointer names the program itself.
    Debug.Print GetModuleHandle(vbNullString) <> 0                     ' expect: True
    Debug.Print GetModuleHandle("") <> 0                               ' expect: False
End Sub
