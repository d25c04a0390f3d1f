'#Language "OVB-COM"
'#Uses "witness.cls"
' Locals end in reverse order, and before the caller's handler runs.
Sub Fail
    Dim a As New Witness, b As New Witness
    a.Label = "a"
    b.Label = "b"
    Err.Raise 5
End Sub

Sub Main
    On Error GoTo Handler
    Fail
Handler:
    Debug.Print "handler " & Err.Number
End Sub
' expect: b ends
' expect: a ends
' expect: handler 5
