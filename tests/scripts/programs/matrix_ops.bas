'#Language "OVB-COM"
' Matrix routines for the scripts beside this one: an identity matrix, and the product of two matrices of any bounds.
Option Explicit

Function Identity(ByVal n As Long) As Double()
    Dim r() As Double, i As Long
    ReDim r(1 To n, 1 To n)
    For i = 1 To n
        r(i, i) = 1
    Next
    Identity = r
End Function

Function MatMul(a() As Double, b() As Double) As Double()
    Dim r() As Double, i As Long, j As Long, k As Long
    If UBound(a, 2) - LBound(a, 2) <> UBound(b, 1) - LBound(b, 1) Then Err.Raise 5, "MatMul", "Shapes differ"
    ReDim r(LBound(a, 1) To UBound(a, 1), LBound(b, 2) To UBound(b, 2))
    For i = LBound(a, 1) To UBound(a, 1)
        For j = LBound(b, 2) To UBound(b, 2)
            For k = LBound(a, 2) To UBound(a, 2)
                r(i, j) = r(i, j) + a(i, k) * b(k - LBound(a, 2) + LBound(b, 1), j)
            Next
        Next
    Next
    MatMul = r
End Function
