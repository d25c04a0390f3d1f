'#Language "OVB-COM"
Sub Bump(n As Long)
    n = n + 1
End Sub

Sub Shout(s As String)
    s = s & "!"
    Debug.Print s
End Sub

Function Describe(Optional n As Long, Optional v, Optional s As String = "none") As String
    Describe = n & " " & CStr(IsMissing(v)) & " " & s
End Function

Sub Main
    Dim v, i As Integer
    v = "41": Bump v
    Debug.Print TypeName(v) & " " & v   ' expect: Long 42
    i = 41: Bump i
    Debug.Print CStr(i)                 ' expect: 41

    ' A literal is copied, so the callee cannot change the program.
    For i = 1 To 2
        Shout "hey"                     ' expect: hey!
    Next                                ' expect: hey!

    Debug.Print Describe()              ' expect: 0 True none
End Sub
