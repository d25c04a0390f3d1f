'#Language "OVB-COM"
' Calls that pass numbers to ByRef parameters: a variable, which the callee changes for its caller; a ByRef parameter
' passed on; and an expression, which the callee gets as a copy of its own.
Dim counted As Long

Sub Bump(x As Long)
    x = x + 1
End Sub

' Passes its own parameter on, twice.
Sub BumpTwice(x As Long)
    Bump x
    Bump x
End Sub

Function Fib(n As Long) As Long
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

' Counts down to zero through its own parameter, and answers how deep it went.
Function Drain(n As Long) As Long
    If n = 0 Then Exit Function
    n = n - 1
    Drain = Drain(n) + 1
End Function

Sub Scale(b As Byte, i As Integer, d As Double, c As Currency, f As Boolean, t As Date)
    b = b * 2
    i = -i
    d = d / 4
    c = c + 0.0001
    f = Not f
    t = t + 1
End Sub

' Changes the caller's variable, then fails.
Function Spoil(x As Long) As Long
    x = 99
    Spoil = 1 \ (x - 99)
End Function

Function Nested(depth As Long, total As Double) As Long
    Dim a As Double, b As Double, c As Double, d As Double
    a = depth
    total = total + a
    If depth > 0 Then Nested = Nested(depth - 1, total) + 1
End Function

Sub Main
    Dim k As Long, n As Long, r As Long
    k = 5
    Bump k
    Debug.Print CStr(k)                                  ' expect: 6
    BumpTwice k
    Debug.Print CStr(k)                                  ' expect: 8
    Bump k + 1
    Debug.Print CStr(k)                                  ' expect: 8
    Bump counted
    Bump counted
    Debug.Print CStr(counted)                            ' expect: 2

    Debug.Print CStr(Fib(20))                            ' expect: 6765
    n = 12
    Debug.Print Fib(n) & " " & n                    ' expect: 144 12
    n = 7
    Debug.Print Drain(n) & " " & n                  ' expect: 7 0
    n = 5000
    Debug.Print Drain(n) & " " & n                  ' expect: 5000 0

    Dim b As Byte, i As Integer, d As Double, c As Currency, f As Boolean, t As Date
    b = 100
    i = 300
    d = 10
    c = 1.5
    t = #1/31/2000#
    Scale b, i, d, c, f, t
    Debug.Print b & " " & i & " " & d & " " & c & " " & f & " " & Format(t, "yyyy-mm-dd")  ' expect: 200 -300 2.5 1.5001 True 2000-02-01
    b = 200
    On Error Resume Next
    Scale b, i, d, c, f, t
    Debug.Print Err.Number & " " & b & " " & i      ' expect: 10062 200 -300
    Err.Clear

    k = 1
    r = Spoil(k)
    Debug.Print Err.Number & " " & k & " " & r      ' expect: 10061 99 0
    On Error GoTo 0

    Dim total As Double
    Debug.Print Nested(3000, total) & " " & total   ' expect: 3000 4501500
End Sub
