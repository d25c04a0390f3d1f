'#Language "OVB-COM"
' Double arithmetic: rows of the Mandelbrot set.
Sub Main
    Dim row As Long, column As Long, rows As Long, steps As Long, total As Long
    Dim x As Double, y As Double, cx As Double, cy As Double, t As Double
    rows = CLng(Command) * 8
    For row = 0 To rows - 1
        cy = 2.0 * row / rows - 1.0
        For column = 0 To 499
            cx = column / 200.0 - 2.0
            x = 0.0
            y = 0.0
            steps = 0
            Do While steps < 100 And x * x + y * y <= 4.0
                t = x * x - y * y + cx
                y = 2.0 * x * y + cy
                x = t
                steps = steps + 1
            Loop
            total = total + steps
        Next
    Next
    Debug.Print CStr(total)
End Sub
