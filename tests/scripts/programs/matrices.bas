'#Language "OVB-COM"
'#Uses "matrix_ops.bas"
' Two-dimensional arrays of Doubles made, multiplied, returned by functions and passed on: an identity matrix,
' products, and determinants by recursive expansion over minors.
Option Explicit

Function Minor(m() As Double, ByVal row As Integer, ByVal col As Integer) As Double()
    Dim n As Integer, r() As Double, i As Integer, j As Integer, ri As Integer, rj As Integer
    n = UBound(m, 1)
    ReDim r(1 To n - 1, 1 To n - 1)
    For i = 1 To n
        If i <> row Then
            ri = ri + 1
            rj = 0
            For j = 1 To n
                If j <> col Then
                    rj = rj + 1
                    r(ri, rj) = m(i, j)
                End If
            Next
        End If
    Next
    Minor = r
End Function

Function Det(m() As Double) As Double
    Dim n As Integer, j As Integer, sub1() As Double
    n = UBound(m, 1)
    If n = 1 Then
        Det = m(1, 1)
        Exit Function
    End If
    For j = 1 To n
        sub1 = Minor(m, 1, j)
        Det = Det + IIf(j Mod 2 = 1, 1, -1) * m(1, j) * Det(sub1)
    Next
End Function

Sub Show(m() As Double)
    Dim i As Integer, j As Integer, line As String
    For i = LBound(m, 1) To UBound(m, 1)
        line = ""
        For j = LBound(m, 2) To UBound(m, 2)
            line = line & Format(m(i, j), "0.0") & " "
        Next
        Debug.Print RTrim(line)
    Next
End Sub

Sub Main
    Dim a() As Double, b() As Double, c() As Double
    ReDim a(1 To 3, 1 To 3)
    a(1, 1) = 2: a(1, 2) = -1: a(1, 3) = 0
    a(2, 1) = -1: a(2, 2) = 2: a(2, 3) = -1
    a(3, 1) = 0: a(3, 2) = -1: a(3, 3) = 2
    b = Identity(3)
    c = MatMul(a, b)
    Show c
    Debug.Print Det(a); Det(b)
    c = MatMul(a, a)
    Show c
    Dim v As Variant
    v = c
    Debug.Print UBound(v, 1); UBound(v, 2); v(2, 2)
    Dim big(1 To 4, 1 To 4) As Double, i As Integer, j As Integer
    For i = 1 To 4
        For j = 1 To 4
            big(i, j) = IIf(i = j, 2, IIf(Abs(i - j) = 1, 1, 0))
        Next
    Next
    Debug.Print Det(big)
End Sub
' expect: 2.0 -1.0 0.0
' expect: -1.0 2.0 -1.0
' expect: 0.0 -1.0 2.0
' expect:  4 1
' expect: 5.0 -4.0 1.0
' expect: -4.0 6.0 -4.0
' expect: 1.0 -4.0 5.0
' expect:  3 3 6
' expect:  5
