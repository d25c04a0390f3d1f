'#Language "OVB-COM"
' An error that nothing traps inside a procedure called by Eval or Execute ends that procedure and the evaluation, and
' reaches the caller of Eval like an error of its own statement.
Dim trail As String

Function Ratio(d)
    trail = trail & "a"
    Ratio = 1 / d
    trail = trail & "b"
End Function

Function Grow()
    ReDim Preserve v(536870912)
    trail = trail & "c"
End Function

Function Trapped(d)
    On Error Resume Next
    Trapped = 1 / d
    Trapped = "kept " & CStr(Err.Number)
End Function

Sub Main
    On Error Resume Next
    x = Eval("Ratio(0)")
    Debug.Print CStr(Err.Number); " "; trail; " "; CStr(IsEmpty(x)) ' expect: 10061 a True
    Err.Clear
    x = Eval("Grow()")
    Debug.Print CStr(Err.Number); " "; trail ' expect: 10021 a
    Err.Clear
    Execute "Grow"
    Debug.Print CStr(Err.Number); " "; trail ' expect: 10021 a
    Err.Clear
    Debug.Print Eval("Trapped(0)")          ' expect: kept 10061
    Err.Clear
    Debug.Print CStr(Eval("Ratio(4)")); " "; trail ' expect: 0.25 aab
    On Error GoTo 0
    x = Eval("Ratio(0)")                    ' error: (10061)
End Sub
