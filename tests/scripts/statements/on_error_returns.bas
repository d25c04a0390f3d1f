'#Language "OVB-COM"
' A procedure that handled an error leaves none behind, however it returns; an error it does not handle goes on.
Dim z As Long

Sub FallsOutOfItsHandler()
    On Error GoTo Handler
    Err.Raise 11
    Exit Sub
Handler:
    Debug.Print "handled " & Err.Number
End Sub

Sub ResumesToItsEnd()
    On Error Resume Next
    Err.Raise 13
    Debug.Print "resumed " & Err.Number
End Sub

Function Counted(ByVal n As Long) As Long
    Dim i As Long
    On Error Resume Next
    i = 1 \ z
    For i = 1 To n
        Counted = Counted + i
    Next
End Function

Sub Inner()
    Err.Raise 17
End Sub

Sub CatchesForInner()
    On Error GoTo Handler
    Inner
    Exit Sub
Handler:
    Debug.Print "caught " & Err.Number
End Sub

Sub RaisesFromItsHandler()
    On Error GoTo Handler
    Err.Raise 19
Handler:
    Err.Raise 23
End Sub

Sub Unarmed()
End Sub

Sub Main
    FallsOutOfItsHandler         ' expect: handled 11
    Debug.Print CStr(Err.Number)      ' expect: 0
    ResumesToItsEnd              ' expect: resumed 13
    Debug.Print CStr(Err.Number)      ' expect: 0
    Dim total As Long
    total = Counted(4)
    Debug.Print total & " " & Err.Number ' expect: 10 0
    CatchesForInner              ' expect: caught 17
    Debug.Print CStr(Err.Number)      ' expect: 0

    On Error Resume Next
    RaisesFromItsHandler
    Debug.Print CStr(Err.Number)      ' expect: 23
    ' A procedure without a handler of its own leaves the caller's error as it is.
    Unarmed
    Debug.Print CStr(Err.Number)      ' expect: 23
End Sub
