'#Language "OVB-COM"
' Recursive calls.
Function Fib(ByVal n As Long) As Long
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

Sub Main
    Dim i As Long, sum As Long
    For i = 1 To CLng(Command)
        sum = sum + Fib(24)
    Next
    Debug.Print CStr(sum)
End Sub
