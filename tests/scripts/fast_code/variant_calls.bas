'#Language "OVB-COM"
' Calls that pass and return Variants: arguments that an operation has just made go straight into the parameters, and
' a result comes back as the callee left it, whatever kind it holds.

Function Shown(v) As String
    Shown = TypeName(v) & " " & v
End Function

Function Twice(ByVal v)
    Twice = v + v
End Function

Function Fib(ByVal n)
    If n < 2 Then
        Fib = n
    Else
        Fib = Fib(n - 1) + Fib(n - 2)
    End If
End Function

' The same, in Integers while they fit.
Function FibI(ByVal n)
    If n < CInt(2) Then
        FibI = n
    Else
        FibI = FibI(n - CInt(1)) + FibI(n - CInt(2))
    End If
End Function

' A text for a positive number, the number itself otherwise.
Function Named(ByVal n)
    If n > 0 Then Named = "n" & n Else Named = n
End Function

Function Countdown(ByVal n)
    If n > 0 Then Countdown = Named(n) & " " & Countdown(n - 1) Else Countdown = Named(n)
End Function

' Leaves texts and an array behind in the frame's place.
Sub Dirty()
    Dim a, b, c
    a = String(20, "x")
    b = Array(1, 2, 3)
    c = "abc"
End Sub

Function Probe(ByVal a, ByVal b)
    Dim c
    Probe = Shown(a) & ", " & Shown(b) & ", " & TypeName(c)
End Function

Sub Main
    Dim n, x, s, big, k, i
    n = 8
    k = CInt(30000)
    x = 2.5
    s = "xy"
    big = 100000
    ' Every kind that arithmetic makes, as an argument.
    Debug.Print Shown(Twice(n - 1)) & "; " & Shown(Twice(x * 3)) & "; " & Shown(Twice(CInt(3) + CInt(4)))
    ' expect: Long 14; Double 15; Integer 14
    Debug.Print Shown(Twice(k + k)) & "; " & Shown(Twice(n / 2)) & "; " & Shown(Twice(-n))
    ' expect: Long 120000; Double 8; Long -16
    Debug.Print Shown(Twice(s)) & "; " & Shown(Twice(s & "z")) & "; " & Shown(Twice(Null + 1)) & "; " & _
        Shown(Twice(Empty + 0))
    ' expect: String xyxy; String xyzxyz; Null ; Long 0
    Debug.Print CStr(Twice(big * big)) & " " & CStr(Twice(n - 1 + 0.5))
    ' expect: 20000000000 15
    ' Variants that hold a text, as arguments, many times over.
    Dim w, words
    w = "ab"
    For i = 1 To 3
        words = words & Twice(w) & Twice(w & i) & " "
    Next
    Debug.Print words & w
    ' expect: ababab1ab1 ababab2ab2 ababab3ab3 ab
    ' Results keep the kind that the operators give, through every depth.
    Debug.Print Shown(Fib(20)) & "; " & Shown(FibI(CInt(23))) & "; " & Shown(FibI(CInt(24))) & "; " & Shown(Fib(CDbl(10)))
    ' expect: Long 6765; Integer 28657; Long 46368; Double 55
    ' A result that holds a text.
    Debug.Print Countdown(n - 5) & "; " & Shown(Named(n - 8)) & "; " & Shown(Named(n - 7))
    ' expect: n3 n2 n1 0; Long 0; String n1
    For i = 1 To 3
        Dirty
        Debug.Print Probe(i * 2, i + 0.5)
    Next
    ' expect: Long 2, Double 1.5, Empty
    ' expect: Long 4, Double 2.5, Empty
    ' expect: Long 6, Double 3.5, Empty
End Sub
