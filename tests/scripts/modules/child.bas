'#Language "OVB-COM"
Dim runs As Long

Sub Main
    runs = runs + 1
    Debug.Print Command; runs
    If Command = "end" Then End
    If Command = "all" Then Exit All
    On Error Resume Next
    MacroRun "child.bas"
    Debug.Print CStr(Err.Number)
End Sub
