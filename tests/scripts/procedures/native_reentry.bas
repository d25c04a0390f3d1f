'#Language "OVB-COM"
'#Uses "reentrant.cls"
' A procedure that calls itself through a delegate nests on the native stack. Once that is nearly used up the next
' call fails with an ordinary error that the caller traps, and every level returns normally. Through a late-bound
' object of its own module the calls stay script calls, which end with the same error.
Dim depth As Long, deepest As Long, refused As Long

Function Again(ByVal n As Long) As Long
    Dim h As Object
    Set h = AddressOf Again
    depth = depth + 1
    If depth > deepest Then deepest = depth
    On Error Resume Next
    Err.Clear
    Again = h.Invoke(n + 1)
    If Err.Number <> 0 Then
        refused = Err.Number
        Again = n
    End If
    Err.Clear
    depth = depth - 1
End Function

Sub Main
    Dim last As Long
    last = Again(1)
    Debug.Print refused; depth; last = deepest; deepest > 20
    Dim o As Object
    Set o = New reentrant
    last = o.Again(1)
    Debug.Print o.refused; o.depth; last = o.deepest; o.deepest > 20
    ' The stack is whole again: the same depth is reached a second time.
    Dim before As Long
    before = deepest
    deepest = 0
    Again 1
    Debug.Print deepest = before
End Sub
' expect:  10062 0TrueTrue
' expect:  10062 0TrueTrue
' expect: True
