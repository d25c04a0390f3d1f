'#Language "OVB-COM"
' Double expressions of two operators, and conditions that join two comparisons with And or Or, give what each
' operator gives on its own: the same rounding, and the same errors when a step overflows or divides by zero.

Dim shared As Double

' Constants on either side, and variables of the module beside those of the procedure.
Sub Places
    Dim a As Double, b As Double, r As Double
    a = 0.1: b = 0.7: shared = 3.3
    r = 2 - a: If r <> 1.9 Then Debug.Print "2 - a gives " & CStr(r)
    r = 2 / a: If r <> 20.0 Then Debug.Print "2 / a gives " & CStr(r)
    r = 2 * a: If r <> 0.2 Then Debug.Print "2 * a gives " & CStr(r)
    r = a - 2: If r <> -1.9 Then Debug.Print "a - 2 gives " & CStr(r)
    r = a / 2: If r <> 0.05 Then Debug.Print "a / 2 gives " & CStr(r)
    r = a * b + 2: If r <> 2.07 Then Debug.Print "a * b + 2 gives " & CStr(r)
    r = 2 * a * b: If r <> 0.13999999999999999 Then Debug.Print "2 * a * b gives " & CStr(r)
    r = 2 - a * b: If r <> 1.93 Then Debug.Print "2 - a * b gives " & CStr(r)
    r = shared * shared - shared: If r <> 7.589999999999999 Then Debug.Print "shared * shared - shared gives " & CStr(r)
    shared = 0
    shared = 3.3 * 3.3 + b * 2: If shared <> 12.29 Then Debug.Print "shared = 3.3 * 3.3 + b * 2 gives " & CStr(shared)
End Sub

' Long and Integer operators and comparisons with a constant, up to their limits.
Function Counted(ByVal start As Long, ByVal times As Long) As String
    Dim i As Long, n As Long, k As Integer, below As Long
    On Error Resume Next
    n = start: k = start Mod 32768
    For i = 1 To times
        n = n + 1
        k = 3 * k
        If n > 2147483645 Then below = below + 1
        If k <= -3 Or n < -2147483647 Then below = below + 100
    Next
    Counted = n & " " & k & " " & below & " " & Err.Number
End Function

' Every shape of two of + - * /, with the operator that is done first on either side. Prints the wrong ones.
Sub Shapes
    Dim a As Double, b As Double, c As Double, r As Double
    a = 0.1: b = 0.7: c = 3.3
    r = a + b + c: If r <> 4.1 Then Debug.Print "a + b + c gives " & CStr(r)
    r = c + (a + b): If r <> 4.1 Then Debug.Print "c + (a + b) gives " & CStr(r)
    r = a + b - c: If r <> -2.5 Then Debug.Print "a + b - c gives " & CStr(r)
    r = c - (a + b): If r <> 2.5 Then Debug.Print "c - (a + b) gives " & CStr(r)
    r = (a + b) * c: If r <> 2.6399999999999997 Then Debug.Print "(a + b) * c gives " & CStr(r)
    r = c * (a + b): If r <> 2.6399999999999997 Then Debug.Print "c * (a + b) gives " & CStr(r)
    r = (a + b) / c: If r <> 0.24242424242424243 Then Debug.Print "(a + b) / c gives " & CStr(r)
    r = c / (a + b): If r <> 4.125 Then Debug.Print "c / (a + b) gives " & CStr(r)
    r = a - b + c: If r <> 2.6999999999999997 Then Debug.Print "a - b + c gives " & CStr(r)
    r = c + (a - b): If r <> 2.6999999999999997 Then Debug.Print "c + (a - b) gives " & CStr(r)
    r = a - b - c: If r <> -3.9 Then Debug.Print "a - b - c gives " & CStr(r)
    r = c - (a - b): If r <> 3.9 Then Debug.Print "c - (a - b) gives " & CStr(r)
    r = (a - b) * c: If r <> -1.9799999999999998 Then Debug.Print "(a - b) * c gives " & CStr(r)
    r = c * (a - b): If r <> -1.9799999999999998 Then Debug.Print "c * (a - b) gives " & CStr(r)
    r = (a - b) / c: If r <> -0.18181818181818182 Then Debug.Print "(a - b) / c gives " & CStr(r)
    r = c / (a - b): If r <> -5.5 Then Debug.Print "c / (a - b) gives " & CStr(r)
    r = a * b + c: If r <> 3.3699999999999997 Then Debug.Print "a * b + c gives " & CStr(r)
    r = c + (a * b): If r <> 3.3699999999999997 Then Debug.Print "c + (a * b) gives " & CStr(r)
    r = a * b - c: If r <> -3.23 Then Debug.Print "a * b - c gives " & CStr(r)
    r = c - (a * b): If r <> 3.23 Then Debug.Print "c - (a * b) gives " & CStr(r)
    r = a * b * c: If r <> 0.23099999999999996 Then Debug.Print "a * b * c gives " & CStr(r)
    r = c * (a * b): If r <> 0.23099999999999996 Then Debug.Print "c * (a * b) gives " & CStr(r)
    r = a * b / c: If r <> 0.02121212121212121 Then Debug.Print "a * b / c gives " & CStr(r)
    r = c / (a * b): If r <> 47.142857142857146 Then Debug.Print "c / (a * b) gives " & CStr(r)
    r = a / b + c: If r <> 3.4428571428571426 Then Debug.Print "a / b + c gives " & CStr(r)
    r = c + (a / b): If r <> 3.4428571428571426 Then Debug.Print "c + (a / b) gives " & CStr(r)
    r = a / b - c: If r <> -3.157142857142857 Then Debug.Print "a / b - c gives " & CStr(r)
    r = c - (a / b): If r <> 3.157142857142857 Then Debug.Print "c - (a / b) gives " & CStr(r)
    r = a / b * c: If r <> 0.4714285714285715 Then Debug.Print "a / b * c gives " & CStr(r)
    r = c * (a / b): If r <> 0.4714285714285715 Then Debug.Print "c * (a / b) gives " & CStr(r)
    r = a / b / c: If r <> 0.043290043290043295 Then Debug.Print "a / b / c gives " & CStr(r)
    r = c / (a / b): If r <> 23.099999999999994 Then Debug.Print "c / (a / b) gives " & CStr(r)
End Sub

' The steps that overflow or divide by zero fail, whatever comes after them, and leave the target alone.
Function Failure(ByVal shape As Integer) As String
    Dim x As Double, a As Double, r As Double
    On Error Resume Next
    x = 1E+308: a = 2: r = 5
    Select Case shape
    Case 1: r = x * 10 - x
    Case 2: r = 1 / (x * 10)
    Case 3: r = x * 10 / 10
    Case 4: r = 2 / (a - a)
    Case 5: r = (a - a) / (a - a)
    Case 6: r = a * a / (a - a)
    Case 7: r = x + x - x
    Case 8: r = -x - x + x
    End Select
    Failure = r & " " & Err.Number
End Function

' Integer, Long and Single operands are converted before the Double operators.
Sub Mixed
    Dim i As Integer, l As Long, s As Single, a As Double, b As Double, c As Double, r As Double
    i = 3: l = 100000: s = 0.5: a = 0.1: b = 0.7: c = 3.3
    r = i * a + s: If r <> 0.8 Then Debug.Print "i * a + s gives " & CStr(r)
    r = a * l - i: If r <> 9997.0 Then Debug.Print "a * l - i gives " & CStr(r)
    r = s * s + a: If r <> 0.35 Then Debug.Print "s * s + a gives " & CStr(r)
    r = l / i + a: If r <> 33333.433333333334 Then Debug.Print "l / i + a gives " & CStr(r)
    r = a * i * l: If r <> 30000.000000000004 Then Debug.Print "a * i * l gives " & CStr(r)
    r = (a + b) * (c - a): If r <> 2.5599999999999996 Then Debug.Print "(a + b) * (c - a) gives " & CStr(r)
End Sub

' T where the condition holds, for every pair of values.
Function Joined(ByVal which As Integer) As String
    Dim n As Long, k As Integer, d As Double, s As Single, v As Variant, text As String, marks As String
    For n = 0 To 3
        d = n / 2: s = 3 - n: k = n Mod 2: v = n
        Select Case which
        Case 1: If n > 1 And d < 1.4 Then marks = marks & "T" Else marks = marks & "F"
        Case 2: If n > 1 Or d < 0.4 Then marks = marks & "T" Else marks = marks & "F"
        Case 3: If s >= 1 And k = 1 Then marks = marks & "T" Else marks = marks & "F"
        Case 4: If d <> 1 Or s <= 0 Then marks = marks & "T" Else marks = marks & "F"
        Case 5: If v < 3 And d * d + s > 2.5 Then marks = marks & "T" Else marks = marks & "F"
        Case 6: If d > 0 And text = "" Then marks = marks & "T" Else marks = marks & "F"
        Case 7
            Do While n < 2 And d * 4 < 5
                marks = marks & "T"
                Exit Do
            Loop
            marks = marks & "."
        Case 8
            Do Until n < 1 Or d > 1
                marks = marks & "T"
                Exit Do
            Loop
            marks = marks & "."
        End Select
    Next
    Joined = marks
End Function

' And evaluates both sides: a side that fails fails the condition even when the other is False.
Function Tested(ByVal x As Double) As String
    Dim n As Long
    If n > 5 And x * 10 > 1 Then Tested = "yes" Else Tested = "no"
End Function

Sub Main
    Dim shape As Integer
    Shapes
    Mixed
    Places
    Debug.Print Counted(2147483644, 5)
    ' expect: 2147483647 32764 4 10062
    Debug.Print Counted(-2147483648, 1)
    ' expect: -2147483647 0 0 0
    Debug.Print Counted(-2, 1)
    ' expect: -1 -6 100 0
    For shape = 1 To 8
        Debug.Print Failure(shape)
    Next
    ' expect: 5 10062
    ' expect: 5 10062
    ' expect: 5 10062
    ' expect: 5 10061
    ' expect: 5 10060
    ' expect: 5 10061
    ' expect: 5 10062
    ' expect: 5 10062
    For shape = 1 To 8
        Debug.Print Joined(shape)
    Next
    ' expect: FFTF
    ' expect: TFTT
    ' expect: FTFF
    ' expect: TTFT
    ' expect: TFFF
    ' expect: FTTT
    ' expect: T.T...
    ' expect: .T.T..
    Debug.Print Tested(2)
    ' expect: no
    On Error Resume Next
    Debug.Print Tested(1E+308)
    Debug.Print CStr(Err.Number)
    ' expect: 10062
End Sub
