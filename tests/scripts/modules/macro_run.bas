'#Language "OVB-COM"
Sub Main
    MacroRun "child.bas", "first"   ' expect: first 1
                                    ' expect: 10010
    MacroRun "child.bas", "end"     ' expect: end 1
    On Error Resume Next
    MacroRun "absent.bas"
    Debug.Print CStr(Err.Number)    ' expect: 10013
    MacroRunThis "GoTo nowhere"
    Debug.Print CStr(Err.Number)    ' expect: 10012
    MacroRunThis "Err.Raise 77"
    Debug.Print CStr(Err.Number)    ' expect: 77
    MacroRun "child.bas", "all"     ' expect: all 1
    Debug.Print "never"
End Sub
