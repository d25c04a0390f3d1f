'#Language "OVB-COM"
' Two-dimensional arrays: a matrix product, again and again.
Const Size = 64
Dim a(1 To Size, 1 To Size) As Double
Dim b(1 To Size, 1 To Size) As Double
Dim c(1 To Size, 1 To Size) As Double

Sub Main
    Dim i As Long, j As Long, k As Long, pass As Long
    Dim sum As Double, total As Double
    For i = 1 To Size
        For j = 1 To Size
            a(i, j) = CDbl((i + j) Mod 7)
            b(i, j) = CDbl((i * j) Mod 5)
        Next
    Next
    For pass = 1 To CLng(Command)
        For i = 1 To Size
            For j = 1 To Size
                sum = 0.0
                For k = 1 To Size
                    sum = sum + a(i, k) * b(k, j)
                Next
                c(i, j) = sum
            Next
        Next
        total = total + c(pass Mod Size + 1, 3)
    Next
    Debug.Print CStr(total)
End Sub
