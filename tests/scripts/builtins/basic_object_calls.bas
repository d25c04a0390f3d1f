'#Language "OVB-COM"
' The built-in routines called late-bound through the Basic object. A routine without a result may be called as a
' statement; one that waits cannot be, since the call must return at once.
Sub Main
    Dim b As Object
    Set b = OVB
    Debug.Print CStr(b.InStr("abc", "c"))               ' expect: 3
    On Error Resume Next
    b.Randomize 3
    Debug.Print CStr(Err.Number)                        ' expect: 0
    x = b.Randomize(3)
    Debug.Print CStr(Err.Number)                        ' expect: 10080
    Err.Clear
    b.Wait 1
    Debug.Print CStr(Err.Number) & " " & Err.Description
    ' expect: 10525 Function terminated during evaluation.
    Err.Clear
    Dim late
    Set late = OVB
    late.Wait 1
    Debug.Print CStr(Err.Number)                        ' expect: 10525
End Sub
