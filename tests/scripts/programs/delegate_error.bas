'#Language "OVB-COM"
' A delegate is called as an event is, so an error in it halts the run where it happened, and the run ends.
Sub Fails(ByVal n As Long)
    Debug.Print "in"; n
    Err.Raise 5                     ' error: (5)
End Sub

Sub Main
    Dim h As Object
    Set h = AddressOf Fails
    On Error Resume Next
    h.Invoke 1
    Debug.Print "not reached"
End Sub
' expect: in 1
