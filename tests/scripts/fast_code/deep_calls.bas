'#Language "OVB-COM"
'#Uses "keeper.cls"
' An error deep in calls that fast code made finds every frame between it and its handler, and a terminator that a
' return runs comes before the caller's next statement.
Function Grow(ByVal n As Long, ByVal depth As Long) As Long
    If depth = 0 Then
        Grow = n * 2
    Else
        Grow = Grow(n, depth - 1) + 1
    End If
End Function

Function Guarded(ByVal n As Long) As Long
    On Error Resume Next
    Guarded = -1
    Guarded = Grow(n, 5)
End Function

Function Caught(ByVal n As Long) As String
    On Error GoTo failed
    Caught = CStr(Grow(n, 40))
    Exit Function
failed:
    Caught = "caught " & Err.Number & " in " & Grow(1, 3)
End Function

Function Summed(ByVal count As Long) As Long
    Dim i As Long
    For i = 1 To count
        Summed = Summed + Guarded(i)
    Next
End Function

Sub Main
    Dim k As Keeper
    Debug.Print CStr(Guarded(5))       ' expect: 15
    Debug.Print CStr(Guarded(2000000000))' expect: -1
    Debug.Print Caught(7)              ' expect: 54
    Debug.Print Caught(2000000000)     ' expect: caught 10062 in 5
    Debug.Print CStr(Summed(1000))     ' expect: 1006000
    Debug.Print CStr(Grow(1, 2000))    ' expect: 2002
    Set k = New Keeper
    k.Label = "k"
    Debug.Print CStr(k.Depth(50))      ' expect: 50
    k.Drop k                           ' expect: dropped k
    ' expect: end of k
    Debug.Print "after the drop " & (k Is Nothing) ' expect: after the drop True
    Debug.Print Grow(2000000000, 1)
End Sub
' error at 7: (10062) Overflow.
