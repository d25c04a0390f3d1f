'#Language "OVB-COM"
'#Uses "noisy.cls"
' An error that passes out of three procedures, each of which has a local object: the objects end on the way, and
' their terminators' own errors neither replace nor clear the one that is passing; a handler then raises it again.
Option Explicit
Sub Inner(ByVal depth As Long)
    Dim t As New Noisy
    t.Name = "level" & depth
    If depth = 0 Then Err.Raise 1234, "Inner", "deep failure"
    Inner depth - 1
End Sub
Sub Middle()
    On Error GoTo h
    Inner 2
    Exit Sub
h:
    Debug.Print "middle got"; Err.Number; " "; Err.Description
    Err.Raise Err.Number + 1, "Middle", "again: " & Err.Description
End Sub
Sub Main
    On Error GoTo top
    Middle
    Debug.Print "not here"
    Exit Sub
top:
    Debug.Print "main got"; Err.Number; " "; Err.Source; " "; Err.Description
End Sub
' expect: term level0 saw 10061
' expect: term level1 saw 10061
' expect: term level2 saw 10061
' expect: middle got 1234 deep failure
' expect: main got 1235 Middle again: deep failure
