'#Language "OVB-COM"
Sub Main
    Dim section As String, shell As Object
    section = "Values " & CStr(Timer)
    SaveSetting "Orvalex Basic tests", section, "kept", "1"
    SaveSetting "Orvalex Basic tests", section, "dropped", "2"
    DeleteSetting "Orvalex Basic tests", section, "dropped"
    Debug.Print "["; GetSetting("Orvalex Basic tests", section, "dropped"); "]["; GetSetting("Orvalex Basic tests", section, "kept"); "]" ' expect: [][1]

    ' A value that is not text counts as missing, and a listing refuses it.
    Set shell = CreateObject("WScript.Shell")
    shell.RegWrite "HKCU\Software\VB and VBA Program Settings\Orvalex Basic tests\" & section & "\number", 5, "REG_DWORD"
    Debug.Print GetSetting("Orvalex Basic tests", section, "number", "none") ' expect: none
    On Error Resume Next
    Dim table
    table = GetAllSettings("Orvalex Basic tests", section)
    Debug.Print Err.Number          ' expect:  10620
    Err.Clear
    On Error GoTo 0

    DeleteSetting "Orvalex Basic tests", section
    Debug.Print "["; GetSetting("Orvalex Basic tests", section, "kept"); "]" ' expect: []
End Sub
