'#Language "OVB-COM"
'#Uses "calculator.cls"
' A calculator object that parses each line by recursion through its private methods, raises errors of its own
' from deep inside that recursion, and tells of each assignment by an event; the caller reports the errors and goes
' on with the next line.
Option Explicit
Dim WithEvents calc As Calculator
Dim assignments As String

Sub calc_Assigned(ByVal name As String, ByVal value As Double)
    assignments = assignments & name & ":=" & value & " "
End Sub

Sub Main
    Set calc = New Calculator
    Dim lines As Variant, line As Variant
    lines = Array("1 + 2 * 3", "x = (1 + 2) * 3", "y = x / 2 - -1", "X * y", "z = 2 * (3 + ", "q + 1", _
                  "10 / (x - 9)", "r = pi * 2", "3 4", "  7  ")
    On Error GoTo bad
    For Each line In lines
        Debug.Print line; " -> "; calc.Run(line)
next_line:
    Next
    Debug.Print assignments
    Debug.Print calc.Variable("Y"); IsNull(calc.Variable("nope"))
    Exit Sub
bad:
    Debug.Print line; " -> error "; Err.Number - vbObjectError - 1000; ": "; Err.Description
    Resume next_line
End Sub
' expect: 1 + 2 * 3 ->  7
' expect: x = (1 + 2) * 3 ->  9
' expect: y = x / 2 - -1 ->  5.5
' expect: X * y ->  49.5
' expect: z = 2 * (3 +  -> error  14: expected a value at column 14
' expect: q + 1 -> error  1: unknown name q at column 1
' expect: 10 / (x - 9) -> error  13: division by zero at column 13
' expect: r = pi * 2 ->  6.28318
' expect: 3 4 -> error  3: unexpected '4' at column 3
' expect:   7   ->  7
' expect: x:=9 y:=5.5 r:=6.28318
' expect:  5.5True
