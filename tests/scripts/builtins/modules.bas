'#Language "OVB-COM"
Sub Main
    MacroRun "other.bas", "x y"                                 ' expect: other: x y
    MacroRunThis "Debug.Print ""this"""                         ' expect: this
    ' A text of several lines is a module of its own.
    MacroRunThis "Sub Main" & vbCrLf & "Debug.Print ""lines""" & vbCrLf & "End Sub" ' expect: lines
    Debug.Print CStr(MacroCheckThis("GoTo nowhere").Number)     ' expect: 10560
    Debug.Print CStr(MacroCheckThis("Beep") Is Nothing); " "; CStr(Err.Number) ' expect: True 0
    ' The object keeps its own copy of the check's error.
    Set checked = MacroCheckThis("GoTo nowhere")
    Err.Number = 5
    Debug.Print CStr(checked.Number); " "; CStr(Err.Number)    ' expect: 10560 5
    Err.Clear
    Debug.Print CStr(checked.Number)                            ' expect: 10560
    Debug.Print CStr(ModuleLoad("other.bas", False).Answer)     ' expect: 42
    On Error Resume Next
    ModuleLoad "absent.bas", False
    Debug.Print CStr(Err.Number)                                ' expect: 10013
    Err.Clear
    MacroRunThis "Debug.Print 1" & vbCrLf & "Debug.Print 2"
    Debug.Print CStr(Err.Number)                                ' expect: 10012
End Sub
