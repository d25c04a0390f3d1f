'#Language "OVB-COM"
' Calls whose one argument is the caller's parameter plus or minus a constant, up to the ends of Long's range.
Dim calls As Long

Function Down(ByVal n As Long) As Long
    calls = calls + 1
    If n <= -2147483647 Then
        Down = Down(n - 1)
    ElseIf n > 0 Then
        Down = Down(n - 1) + 1
    End If
End Function

Function Climb(ByVal n As Long) As Long
    calls = calls + 1
    If n < 2147483647 Then Climb = Climb(n + 1) Else Climb = n
End Function

Sub Main
    Dim r As Long
    Debug.Print CStr(Down(5)) & " " & calls                 ' expect: 5 6
    calls = 0
    Debug.Print CStr(Climb(2147483640)) & " " & calls       ' expect: 2147483647 8
    On Error Resume Next
    calls = 0
    r = 7
    r = Down(-2147483647)
    Debug.Print Err.Number & " " & r & " " & calls          ' expect: 10062 7 2
End Sub
