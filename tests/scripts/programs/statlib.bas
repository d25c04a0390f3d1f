Public Function Count(ParamArray xs() As Variant) As Long
    Dim x As Variant
    For Each x In Flatten(xs)
        Count = Count + 1
    Next
End Function

Public Function Flatten(ByVal xs As Variant) As Variant
    Dim out() As Variant, n As Long, x As Variant, y As Variant
    ReDim out(0 To 15)
    For Each x In xs
        If IsArray(x) Then
            For Each y In Flatten(x)
                If n > UBound(out) Then ReDim Preserve out(0 To 2 * n)
                out(n) = y: n = n + 1
            Next
        ElseIf IsNumeric(x) And Not IsEmpty(x) And Not IsNull(x) Then
            If n > UBound(out) Then ReDim Preserve out(0 To 2 * n)
            out(n) = CDbl(x): n = n + 1
        End If
    Next
    If n = 0 Then Flatten = Array() Else ReDim Preserve out(0 To n - 1): Flatten = out
End Function

Public Function Median(ParamArray xs() As Variant) As Variant
    Dim a As Variant, i As Long, j As Long, t As Variant, n As Long
    a = Flatten(xs)
    n = UBound(a) + 1
    If n = 0 Then Median = Null: Exit Function
    For i = 1 To n - 1
        t = a(i)
        j = i - 1
        Do While j >= 0
            If a(j) <= t Then Exit Do
            a(j + 1) = a(j)
            j = j - 1
        Loop
        a(j + 1) = t
    Next
    If n Mod 2 = 1 Then Median = a(n \ 2) Else Median = (a(n \ 2 - 1) + a(n \ 2)) / 2
End Function

Public Function StdDev(ParamArray xs() As Variant) As Variant
    Dim a As Variant, x As Variant, m As Double, s As Double, n As Long
    a = Flatten(xs)
    n = UBound(a) + 1
    If n < 2 Then StdDev = Null: Exit Function
    For Each x In a
        m = m + x
    Next
    m = m / n
    For Each x In a
        s = s + (x - m) ^ 2
    Next
    StdDev = Sqr(s / (n - 1))
End Function
