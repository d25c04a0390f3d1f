'#Language "OVB-COM"
' Two operators on Variants in one operation, and comparisons tested together with an earlier one: Doubles in line,
' and every other kind as each operator on its own would give it, faults and widening included.
Function Shown(v) As String
    Shown = TypeName(v) & " " & v
End Function

Sub Joined(ByVal a, ByVal b, ByVal c)
    Dim r1, r2, r3, r4, r5, r6
    r1 = a * b + c
    r2 = c + a * b
    r3 = a * b - c * a
    r4 = (a + b) / c
    r5 = c / (a - b)
    r6 = a * b * c
    Debug.Print Shown(r1) & "; " & Shown(r2) & "; " & Shown(r3) & "; " & Shown(r4) & "; " & Shown(r5) & "; " & Shown(r6)
End Sub

' The same into a variable, which may be an operand, or may hold a text before.
Sub Stored(ByVal a, ByVal b)
    Dim x, y, z
    x = a
    y = b
    z = "text"
    x = x * x + y
    y = y - x * y
    z = a * b + a
    Debug.Print Shown(x) & "; " & Shown(y) & "; " & Shown(z)
End Sub

' Variables of the module lie outside the frame.
Dim scale, tally

Sub Scaled(ByVal a)
    scale = a
    scale = scale * 2.0 + 1
    tally = a
    tally = tally * tally - tally
    Debug.Print Shown(scale) & "; " & Shown(tally)
End Sub

Sub Failure(ByVal a, ByVal b, ByVal c, ByVal form)
    Dim r
    On Error Resume Next
    Select Case form
    Case 1: r = a * b + c
    Case 3: r = a * b - c * a
    Case 4: r = (a + b) / c
    Case 5: r = c / (a - b)
    Case 6: r = c / (a * b)
    End Select
    Debug.Print CStr(Err.Number) & " " & TypeName(r)
End Sub

Function Tested(ByVal a, ByVal b) As String
    Dim t As String
    If a < 2.5 And b > 1 Then t = "T" Else t = "F"
    If a < 2.5 Or b > 1 Then t = t & "T" Else t = t & "F"
    If a >= 1 And b <= a Then t = t & "T" Else t = t & "F"
    If a <> 0 Or b = a Then t = t & "T" Else t = t & "F"
    Tested = t
End Function

' Points of the Mandelbrot set, counted as the bench's workload counts them.
Function Steps(ByVal cx, ByVal cy)
    Dim x, y, t, n
    x = 0.0
    y = 0.0
    n = 0
    Do While n < 50 And x * x + y * y <= 4.0
        t = x * x - y * y + cx
        y = 2.0 * x * y + cy
        x = t
        n = n + 1
    Loop
    Steps = n
End Function

Sub Main
    Joined 1.5, 4.0, 0.25
    ' expect: Double 6.25; Double 6.25; Double 5.625; Double 22; Double -0.1; Double 1.5
    Joined 3, 4, 5
    ' expect: Long 17; Long 17; Long -3; Double 1.4; Double -5; Long 60
    Joined CInt(200), CInt(300), CInt(1)
    ' expect: Long 60001; Long 60001; Long 59800; Double 500; Double -0.01; Long 60000
    Joined 100000, 100001, 0.5
    ' expect: Double 10000100000.5; Double 10000100000.5; Double 10000050000; Double 400002; Double -0.5; Double 5000050000
    Joined Empty, True, 2.5
    ' expect: Double 2.5; Double 2.5; Double 0; Double -0.4; Double 2.5; Double 0
    Joined Null, 2.0, 1.0
    ' expect: Null ; Null ; Null ; Null ; Null ; Null 
    Joined "3", 2.0, 1
    ' expect: Double 7; Double 7; Double 3; Double 5; Double 1; Double 6
    Joined 1.5, 2, 4
    ' expect: Double 7; Double 7; Double -3; Double 0.875; Double -8; Double 12

    Dim d
    d = #1/2/2000#
    Debug.Print Shown(d * 2.0 + 0.5) & "; " & TypeName(d + 2.0 - 0.5) & " " & CDbl(d + 2.0 - 0.5) & "; " & _
        Shown((d + 2.0) / 0.5)
    ' expect: Double 73054.5; Date 36528.5; Double 73058

    Stored 1.5, 0.5
    ' expect: Double 2.75; Double -0.875; Double 2.25
    Stored 3, 2
    ' expect: Long 11; Long -20; Long 9
    Scaled 2.5
    ' expect: Double 6; Double 3.75
    Scaled 3
    ' expect: Double 7; Long 6

    Failure 1E200, 1E200, 1, 1              ' expect: 10062 Empty
    Failure 1E300, 1E10, 1, 3               ' expect: 10062 Empty
    Failure 1.7E308, 1.7E308, 1, 4          ' expect: 10062 Empty
    Failure 2.5, 2.5, 1.0, 5                ' expect: 10061 Empty
    Failure 2.5, 2.5, 0.0, 5                ' expect: 10060 Empty
    Failure 1E200, 1E200, 1.0, 6            ' expect: 10062 Empty
    Failure 0.0, 2.0, 1.0, 6                ' expect: 10061 Empty
    Failure 2147483647, 2, 0.5, 1
    ' expect: 0 Double
    Failure "x", 2.0, 1.0, 1                ' expect: 10538 Empty

    Debug.Print Tested(1, 2) & " " & Tested(2.5, 1.5) & " " & Tested(CInt(2), CInt(3)) & " " & Tested(Empty, True) & _
        " " & Tested("2", "10") & " " & Tested(3, 0.5)
    ' expect: TTFT FTTT TTFT FTFF TTTT FFTT
    Dim n
    If 5 < 2.5 And n > 1 Then Debug.Print "T" Else Debug.Print "F"
    ' expect: F
    n = Null
    If 5 < 2.5 And n > 1 Then Debug.Print "T" Else Debug.Print "F"
    ' expect: F
    If 1 < 2.5 Or n > 1 Then Debug.Print "T" Else Debug.Print "F"
    ' expect: T

    Dim row, column, total
    For row = -2 To 2
        For column = -4 To 2
            total = total + Steps(column / 2.0, row / 2.0)
        Next
    Next
    Debug.Print Shown(total)
    ' expect: Long 618
End Sub
