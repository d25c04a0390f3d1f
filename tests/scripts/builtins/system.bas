'#Language "OVB-COM"
Declare Function SetEnvironmentVariableA Lib "kernel32" (ByVal variable As String, ByVal text As String) As Long
Sub Main
    Debug.Print Encrypt64("Hello", "pw"); " "; Decrypt64("Wl1OEaQ=", "pw") ' expect: Wl1OEaQ= Hello
    Dim bytes() As Byte
    bytes = Decode64B("AP8Q")
    Debug.Print Join(bytes); " "; Encode64B(bytes)  ' expect: 0 255 16 AP8Q

    SetEnvironmentVariableA "OVB_LONG", String$(2000, "x")
    Debug.Print CStr(Len(Environ("OVB_LONG"))); " "; CStr(InStr(Environ(1), "=") > 1); " ["; Environ(9999); "]" ' expect: 2000 True []

    Clipboard "there and back"
    Debug.Print Clipboard                           ' expect: there and back

    On Error Resume Next
    Shell "cmd.exe", 10
    Debug.Print CStr(Err.Number)                    ' expect: 10150
    AppActivate "no window has this title"
    Debug.Print CStr(Err.Number)                    ' expect: 10120
End Sub
