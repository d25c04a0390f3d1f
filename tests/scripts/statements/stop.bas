'#Language "OVB-COM"
' Each Stop pauses the run, which then goes on right after it, on the same line too.
Sub Main
    Dim i As Long
    For i = 1 To 2
        Stop: Debug.Print "after Stop"
        Debug.Print CStr(i)
    Next
End Sub
' expect: <stopped>
' expect: after Stop
' expect: 1
' expect: <stopped>
' expect: after Stop
' expect: 2
