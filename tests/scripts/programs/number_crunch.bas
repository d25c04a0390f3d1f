'#Language "OVB-COM"
' Numbers the way a user crunches them: big integers held in strings, a prime sieve, matrices, a seeded Rnd sequence,
' the texts of numbers, and the overflows and divisions by zero of the arithmetic, trapped by the caller.
Option Explicit

Function BigAdd(ByVal a As String, ByVal b As String) As String
    Dim i As Long, carry As Integer, s As Integer, r As String
    If Len(a) < Len(b) Then
        r = a: a = b: b = r: r = ""
    End If
    b = String(Len(a) - Len(b), "0") & b
    For i = Len(a) To 1 Step -1
        s = Asc(Mid$(a, i, 1)) - 48 + CInt(Mid(b, i, 1)) + carry
        carry = s \ 10
        r = CStr(s Mod 10) & r
    Next
    If carry Then r = carry & r
    BigAdd = r
End Function

Function BigMulSmall(ByVal a As String, ByVal m As Long) As String
    Dim i As Long, carry As Long, p As Long, r As String
    For i = Len(a) To 1 Step -1
        p = Val(Mid(a, i, 1)) * m + carry
        r = (p Mod 10) & r
        carry = p \ 10
    Next
    Do While carry > 0
        r = (carry Mod 10) & r
        carry = carry \ 10
    Loop
    BigMulSmall = r
End Function

Function BigMul(ByVal a As String, ByVal b As String) As String
    Dim res() As Long, i As Long, j As Long, n As Long, s As String
    n = Len(a) + Len(b)
    ReDim res(1 To n)
    For i = Len(a) To 1 Step -1
        For j = Len(b) To 1 Step -1
            res(i + j) = res(i + j) + (Asc(Mid(a, i, 1)) - 48) * (Asc(Mid(b, j, 1)) - 48)
        Next
    Next
    For i = n To 2 Step -1
        res(i - 1) = res(i - 1) + res(i) \ 10
        res(i) = res(i) Mod 10
    Next
    For i = 1 To n
        s = s & res(i)
    Next
    Do While Len(s) > 1 And Left(s, 1) = "0"
        s = Mid(s, 2)
    Loop
    BigMul = s
End Function

Function Sieve(ByVal n As Long) As Variant
    Dim comp() As Boolean, i As Long, j As Long, found() As Long, c As Long
    ReDim comp(2 To n)
    ReDim found(0)
    For i = 2 To n
        If Not comp(i) Then
            ReDim Preserve found(c)
            found(c) = i
            c = c + 1
            For j = i * i To n Step i
                comp(j) = True
            Next
        End If
    Next
    Sieve = found
End Function

Sub MatMul(a() As Double, b() As Double, c() As Double)
    Dim i As Long, j As Long, k As Long, s As Double
    ReDim c(1 To UBound(a, 1), 1 To UBound(b, 2))
    For i = 1 To UBound(a, 1)
        For j = 1 To UBound(b, 2)
            s = 0
            For k = 1 To UBound(a, 2)
                s = s + a(i, k) * b(k, j)
            Next
            c(i, j) = s
        Next
    Next
End Sub

Function Det3(m() As Double) As Double
    Det3 = m(1, 1) * (m(2, 2) * m(3, 3) - m(2, 3) * m(3, 2)) _
         - m(1, 2) * (m(2, 1) * m(3, 3) - m(2, 3) * m(3, 1)) _
         + m(1, 3) * (m(2, 1) * m(3, 2) - m(2, 2) * m(3, 1))
End Function

' The error that a statement raised, or 0.
Function Trapped(ByVal what As String) As Long
    Dim k As Integer, l As Long, v As Variant
    On Error GoTo Failed
    Select Case what
        Case "int+": k = 32767: k = k + 1
        Case "long+": l = 2147483647: l = l + 1
        Case "int*": k = 200 * 200
        Case "long*": l = 256: l = l * 256 * 256 * 128
        Case "neg": l = -2147483647: l = -(l - 1)
        Case "/": v = 1: v = v / 0
        Case "\": l = 5: l = l \ 0
        Case "mod": l = 0: v = 5 Mod l
        Case "0/0": v = 0: v = v / 0
        Case "cint": v = 32767.5: k = CInt(v)
        Case "cbyte": v = -1: v = CByte(v)
    End Select
    Exit Function
Failed:
    Trapped = Err.Number
End Function

Sub Main
    Dim f As String, i As Integer
    f = "1"
    For i = 2 To 30
        f = BigMulSmall(f, i)
    Next
    Debug.Print "30! = "; f
    Debug.Print BigAdd("99999999999999999999", "1")
    Debug.Print BigMul("123456789123456789", "987654321987654321")
    Dim a As String, b As String, t As String
    a = "0": b = "1"
    For i = 1 To 100
        t = BigAdd(a, b): a = b: b = t
    Next
    Debug.Print "fib(100) = "; a
' expect: 30! = 265252859812191058636308480000000
' expect: 100000000000000000000
' expect: 121932631356500531347203169112635269
' expect: fib(100) = 354224848179261915075

    Dim p As Variant, s As String
    p = Sieve(100)
    Debug.Print UBound(p) + 1; "primes, the last"; p(UBound(p)); "and the sum"; p(0) + p(1) + p(2) + p(24)
' expect:  25primes, the last 97and the sum 107

    Dim m1(1 To 2, 1 To 3) As Double, m2(1 To 3, 1 To 2) As Double, r() As Double, j As Integer
    For i = 1 To 2
        For j = 1 To 3
            m1(i, j) = i + j
            m2(j, i) = i * j
        Next
    Next
    MatMul m1, m2, r
    Debug.Print r(1, 1); r(1, 2); r(2, 1); r(2, 2); UBound(r, 1); UBound(r, 2)
    Dim m3(1 To 3, 1 To 3) As Double
    m3(1, 1) = 2: m3(1, 2) = -3: m3(1, 3) = 1
    m3(2, 1) = 2: m3(2, 2) = 0: m3(2, 3) = -1
    m3(3, 1) = 1: m3(3, 2) = 4: m3(3, 3) = 5
    Debug.Print "det"; Det3(m3)
' expect:  20 40 26 52 2 2
' expect: det 49

    ' Rnd: a negative argument restarts the sequence, 0 repeats the last number, Randomize n seeds it.
    Debug.Print Rnd(-1); Rnd(0); Rnd; Rnd(0); Rnd(5)
    Randomize 42
    Debug.Print Rnd; Rnd; Rnd
    Randomize 7
    s = ""
    For i = 1 To 10
        s = s & (Int(Rnd * 6) + 1)
    Next
    Debug.Print "dice "; s; " "; TypeName(Rnd)
' expect:  0.001251221 0.001251221 0.5635681 0.5635681 0.1932983
' expect:  0.005340576 0.01220703 0.5453186
' expect: dice 1432326364 Single

    ' The texts of numbers. A plain integer constant is a Long, and a Single with a Long works in Double.
    Debug.Print 0.1 + 0.2; 1 / 3; 1E+16; 1E+15; 1E-05; 1.5E-300; 123456789012345#
    Debug.Print Str(1 / 3); Str(0.25); Str(-2.5); " "; CStr(1 / 3); " "; CStr(CSng(1) / CInt(3)); " "; CStr(CSng(1) / 3)
    Dim sg As Single, c As Currency, d As Variant
    sg = 1 / 3
    Debug.Print sg; CDbl(sg); CSng(0.1)
    c = 1 / 3
    Debug.Print c; CCur("12.34565"); CCur("-12.34575"); 922337203685477.5807@
    d = CDec("1234567890123456789012345678")
    Debug.Print d; CDec(1) / CDec(3); CDec(2) / 3; CDec("0.1") + CDec("0.2")
' expect:  0.3 0.333333333333333 1E+16 1E+15 1E-05 1.5E-300 123456789012345
' expect:  .333333333333333 .25-2.5 0.333333333333333 0.3333333 0.333333333333333
' expect:  0.3333333 0.333333343267441 0.1
' expect:  0.3333 12.3456-12.3458 922337203685477.5807
' expect:  1234567890123456789012345678 0.3333333333333333333333333333 0.6666666666666666666666666667 0.3

    Debug.Print Hex(CInt(-1)); " "; Hex(-1); " "; Hex(CInt(-32768)); " "; Hex(-32769); " "; Hex(255); " "; Oct(-1); " "; Oct(8)
    Debug.Print CLng("&HFFFF"); CInt("&HFFFF"); CLng("&O17"); Val("&HFF"); Val("&O777"); Val(" 1 2abc"); Val("1e3")
' expect: FFFF FFFFFFFF 8000 FFFF7FFF FF 37777777777 10
' expect:  65535-1 15 255 511 12 1000

    ' The type of a mixed expression
    Dim k As Integer, l As Long, b1 As Byte, b2 As Byte, db As Double
    k = 1: l = 2: b1 = 5: b2 = 3: sg = 1.5: db = 2: c = 3
    Debug.Print TypeName(k + l); " "; TypeName(sg * db); " "; TypeName(c / k); " "; TypeName(b1 - b2); " "; _
        TypeName(k \ k); " "; TypeName(c * k); " "; TypeName(sg + k); " "; TypeName(sg + l); " "; TypeName(-b1)
    Debug.Print VarType(k + l); VarType(sg * db); VarType(c / k); VarType(b1 - b2); VarType(CDec(1) + db); VarType(k & l)
' expect: Long Double Double Byte Integer Currency Single Double Integer
' expect:  3 5 5 17 14 8

    ' Overflows and divisions by zero
    Dim cases As Variant, cs As Variant
    cases = Array("int+", "long+", "int*", "long*", "neg", "/", "\", "mod", "0/0", "cint", "cbyte")
    s = ""
    For Each cs In cases
        s = s & cs & "=" & Trapped(cs) & " "
    Next
    Debug.Print RTrim(s)
' expect: int+=10062 long+=10062 int*=10062 long*=10062 neg=10062 /=10061 \=10061 mod=10061 0/0=10060 cint=10062 cbyte=10062
    Debug.Print -7 \ 2; -7 Mod 3; 7 Mod -3; Int(-2.5); Fix(-2.5); Round(2.5); Round(-2.5); Round(2.345, 2); CInt(3.5); CLng(-4.5)
' expect: -3-1 1-3-2 2-2 2.35 4-4
End Sub
