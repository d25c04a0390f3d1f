'#Language "OVB-COM"
' A matrix library over two-dimensional Double arrays with Option Base 1: building, multiplying and transposing,
' determinants and inverses by Gaussian elimination with partial pivoting, growing a table by ReDim Preserve of its
' last dimension, matrices held in Variants, a three-dimensional array, and the errors of misshapen input.
Option Explicit
Option Base 1

Const Eps As Double = 0.000000001

Function Identity(ByVal n As Long) As Double()
    Dim m() As Double, i As Long
    ReDim m(n, n)
    For i = 1 To n
        m(i, i) = 1
    Next
    Identity = m
End Function

Function FromRows(ParamArray rows() As Variant) As Double()
    Dim m() As Double, r As Long, c As Long, cols As Long
    cols = UBound(rows(LBound(rows))) - LBound(rows(LBound(rows))) + 1
    ReDim m(UBound(rows) - LBound(rows) + 1, cols)
    For r = 1 To UBound(m, 1)
        If UBound(rows(r + LBound(rows) - 1)) - LBound(rows(r + LBound(rows) - 1)) + 1 <> cols Then
            Err.Raise vbObjectError + 1100, "FromRows", "row" & Str$(r) & " has another length"
        End If
        For c = 1 To cols
            m(r, c) = rows(r + LBound(rows) - 1)(c + LBound(rows(r + LBound(rows) - 1)) - 1)
        Next
    Next
    FromRows = m
End Function

Function Multiply(a() As Double, b() As Double) As Double()
    Dim m() As Double, i As Long, j As Long, k As Long, sum As Double
    If UBound(a, 2) <> UBound(b, 1) Then
        Err.Raise vbObjectError + 1101, "Multiply", UBound(a, 1) & "x" & UBound(a, 2) & " by " & UBound(b, 1) & "x" & UBound(b, 2)
    End If
    ReDim m(UBound(a, 1), UBound(b, 2))
    For i = 1 To UBound(a, 1)
        For j = 1 To UBound(b, 2)
            sum = 0
            For k = 1 To UBound(a, 2)
                sum = sum + a(i, k) * b(k, j)
            Next
            m(i, j) = sum
        Next
    Next
    Multiply = m
End Function

Function Transpose(a() As Double) As Double()
    Dim m() As Double, i As Long, j As Long
    ReDim m(UBound(a, 2), UBound(a, 1))
    For i = 1 To UBound(a, 1)
        For j = 1 To UBound(a, 2)
            m(j, i) = a(i, j)
        Next
    Next
    Transpose = m
End Function

' Reduces a copy of `a` next to `b`; gives the determinant, and `b` becomes a's inverse times b.
Function Eliminate(ByVal a As Variant, b() As Double) As Double
    Dim n As Long, col As Long, r As Long, best As Long, c As Long, f As Double, t As Double, det As Double
    n = UBound(a, 1)
    If UBound(a, 2) <> n Then Err.Raise vbObjectError + 1102, "Eliminate", "not square"
    det = 1
    For col = 1 To n
        best = col
        For r = col + 1 To n
            If Abs(a(r, col)) > Abs(a(best, col)) Then best = r
        Next
        If Abs(a(best, col)) < Eps Then
            Eliminate = 0
            Exit Function
        End If
        If best <> col Then
            det = -det
            For c = 1 To n
                t = a(col, c): a(col, c) = a(best, c): a(best, c) = t
            Next
            For c = 1 To UBound(b, 2)
                t = b(col, c): b(col, c) = b(best, c): b(best, c) = t
            Next
        End If
        f = a(col, col)
        det = det * f
        For c = 1 To n
            a(col, c) = a(col, c) / f
        Next
        For c = 1 To UBound(b, 2)
            b(col, c) = b(col, c) / f
        Next
        For r = 1 To n
            If r <> col Then
                f = a(r, col)
                If f <> 0 Then
                    For c = 1 To n
                        a(r, c) = a(r, c) - f * a(col, c)
                    Next
                    For c = 1 To UBound(b, 2)
                        b(r, c) = b(r, c) - f * b(col, c)
                    Next
                End If
            End If
        Next
    Next
    Eliminate = det
End Function

Function Determinant(a() As Double) As Double
    Dim scratch() As Double
    ReDim scratch(UBound(a, 1), 1)
    Determinant = Eliminate(a, scratch)
End Function

Function Inverse(a() As Double) As Double()
    Dim inv() As Double
    inv = Identity(UBound(a, 1))
    If Eliminate(a, inv) = 0 Then Err.Raise vbObjectError + 1103, "Inverse", "singular matrix"
    Inverse = inv
End Function

Function Show(a() As Double) As String
    Dim i As Long, j As Long, s As String, x As Double
    For i = LBound(a, 1) To UBound(a, 1)
        If i > LBound(a, 1) Then s = s & "; "
        For j = LBound(a, 2) To UBound(a, 2)
            If j > LBound(a, 2) Then s = s & " "
            x = Round(a(i, j), 6)
            If x = 0 Then x = 0
            s = s & CStr(x)
        Next
    Next
    Show = "[" & s & "]"
End Function

Sub Attempt(ByVal what As String)
    Dim a() As Double, b() As Double
    On Error GoTo Failed
    Select Case what
        Case "ragged": a = FromRows(Array(1, 2), Array(3))
        Case "shape": a = Multiply(FromRows(Array(1, 2, 3)), FromRows(Array(1, 2)))
        Case "singular": a = Inverse(FromRows(Array(1, 2), Array(2, 4)))
        Case "square": Debug.Print Determinant(FromRows(Array(1, 2, 3)))
        Case "index"
            a = Identity(2)
            a(3, 1) = 1
    End Select
    Debug.Print what & " passed"
    Exit Sub
Failed:
    If Err.Number < 0 Then
        Debug.Print what & ": " & Err.Source & " " & (Err.Number - vbObjectError) & " " & Err.Description
    Else
        Debug.Print what & ": " & Err.Number & " " & Err.Description
    End If
End Sub

Sub Main
    Dim a() As Double, b() As Double, p() As Double, inv() As Double, v As Variant
    a = FromRows(Array(2, 1, 1), Array(1, 3, 2), Array(1, 0, 0))
    b = FromRows(Array(1, 0), Array(0, 1), Array(1, 1))
    Debug.Print LBound(a, 1) & " " & UBound(a, 1) & " " & UBound(a, 2) & " " & Show(a)
    p = Multiply(a, b)
    Debug.Print Show(p) & " " & Show(Transpose(p))
    Debug.Print Determinant(a) & " " & Determinant(Identity(4)) & " " & Determinant(FromRows(Array(0, 1), Array(1, 0)))
    inv = Inverse(a)
    Debug.Print Show(inv)
    Debug.Print Show(Multiply(a, inv)) & " " & Show(a)

    ' A growing table: a column per day, rows fixed.
    Dim table() As Double, day As Long, total As Double
    ReDim table(2, 1)
    For day = 1 To 5
        If day > UBound(table, 2) Then ReDim Preserve table(2, day)
        table(1, day) = day * 10
        table(2, day) = day * day
    Next
    total = 0
    For day = 1 To UBound(table, 2)
        total = total + table(1, day) - table(2, day)
    Next
    Debug.Print UBound(table, 2) & " " & total & " " & Show(table)
    On Error Resume Next
    ReDim Preserve table(3, 5)
    Debug.Print "preserve rows: " & Err.Number & " " & UBound(table, 1)
    On Error GoTo 0

    v = Identity(2)
    v(1, 2) = 7
    Debug.Print TypeName(v) & " " & UBound(v, 2) & " " & v(1, 2) + v(2, 2)
    Dim cube(2, 3, 4) As Long, i As Long, j As Long, k As Long, n As Long
    For i = 1 To 2
        For j = 1 To 3
            For k = 1 To 4
                cube(i, j, k) = i * 100 + j * 10 + k
            Next
        Next
    Next
    For Each v In cube
        n = n + 1
        If n = 2 Or n = 3 Or n = 24 Then Debug.Print n & ":" & v & " ";
    Next
    Debug.Print
    Erase cube
    Debug.Print "erased " & cube(2, 3, 4) & " " & UBound(cube, 3)

    Attempt "ragged"
    Attempt "shape"
    Attempt "singular"
    Attempt "square"
    Attempt "index"
End Sub
' expect: 1 3 3 [2 1 1; 1 3 2; 1 0 0]
' expect: [3 2; 3 5; 1 0] [3 3 1; 2 5 0]
' expect: -1 1 -1
' expect: [0 0 1; -2 1 3; 3 -1 -5]
' expect: [1 0 0; 0 1 0; 0 0 1] [2 1 1; 1 3 2; 1 0 0]
' expect: 5 95 [10 20 30 40 50; 1 4 9 16 25]
' expect: preserve rows: 10023 2
' expect: Double() 2 8
' expect: 2:211 3:121 24:234
' expect: erased 0 4
' expect: ragged: FromRows 1100 row 2 has another length
' expect: shape: Multiply 1101 1x3 by 1x2
' expect: singular: Inverse 1103 singular matrix
' expect: square: Eliminate 1102 not square
' expect: index: 10023 Array index out of range.
