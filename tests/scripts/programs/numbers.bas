'#Language "OVB-COM"
' Number crunching of the everyday kind: primes, factorials, integer division, rounding, Currency and Decimal, and
' the errors that arithmetic raises.
Option Explicit

Function Factorial(ByVal n As Integer) As Double
    If n <= 1 Then
        Factorial = 1
    Else
        Factorial = n * Factorial(n - 1)
    End If
End Function

Function Gcd(ByVal a As Long, ByVal b As Long) As Long
    Dim t As Long
    Do While b <> 0
        t = b
        b = a Mod b
        a = t
    Loop
    Gcd = a
End Function

Function IsPrime(ByVal n As Long) As Boolean
    Dim d As Long
    If n < 2 Then Exit Function
    For d = 2 To Int(Sqr(n))
        If n Mod d = 0 Then Exit Function
    Next
    IsPrime = True
End Function

Sub Main
    Dim i As Integer, s As String
    For i = 1 To 30
        If IsPrime(i) Then s = s & i & " "
    Next
    Debug.Print s
    Debug.Print Factorial(10); Factorial(20)
    Debug.Print Gcd(1071, 462)
    Debug.Print 7 \ 2; -7 \ 2; 7 Mod 3; -7 Mod 3; 7 / 2; 2 ^ 10
    Debug.Print Int(-3.5); Fix(-3.5); Int(3.7); CInt(2.5); CInt(3.5); CLng(-2.5)
    Debug.Print Round(2.5); Round(3.5); Round(-1.5); Abs(-5); Sgn(-3); Sgn(0); Sgn(2.5)

    Dim c As Currency
    c = 1234.5678
    Debug.Print c; c * 2
    c = 0.1 + 0.2
    Debug.Print c = 0.3; 0.1 + 0.2 = 0.3
    Dim d As Variant
    d = CDec("79228162514264337593543950335")
    Debug.Print d
    Debug.Print CDec(1) / CDec(3); CDec("1.1") * 3; CDec(10) / 4
    Debug.Print TypeName(CDec(1) + 1); TypeName(1&); TypeName(1#); TypeName(1@); TypeName(1!); TypeName(1%)

    Dim zero As Integer, lowest As Integer, many As Long
    lowest = &H8000
    many = 40000
    On Error Resume Next
    Debug.Print 1 / zero
    Debug.Print "division:"; Err.Number; " "; Err.Description
    Err.Clear
    Debug.Print 5 \ zero
    Debug.Print "integer division:"; Err.Number
    Err.Clear
    Debug.Print -lowest
    Debug.Print "negation:"; Err.Number
    Err.Clear
    Debug.Print CInt(many)
    Debug.Print "conversion:"; Err.Number
    Err.Clear
    Dim n As Integer
    n = 32767
    n = n + 1
    Debug.Print "Integer:"; Err.Number; n
    Err.Clear
    Dim l As Long
    l = 2147483647
    l = l + 1
    Debug.Print "Long:"; Err.Number; l
    Err.Clear
    Dim big As Double
    big = 1E+300
    big = big * 1E+300
    Debug.Print "Double:"; Err.Number
    Err.Clear
    On Error GoTo 0

    Debug.Print Hex(255); " "; Oct(8); &HFF; &O17; &HFFFF; &HFFFF&
    Debug.Print CStr(1E+20); " "; CStr(1.5E-07); " "; CStr(123456789012345#)
    Debug.Print CDbl("3.25") + 1; CLng("42") * 2; CBool("True"); CBool(0); CByte(255); CInt("  34  ")
    Debug.Print Sqr(16); Exp(0); Log(Exp(2)); Atn(1) * 4
    Debug.Print 10 Mod 3 + 2 * 3 - 4 / 2; -2 ^ 2; (-2) ^ 2; 2 ^ -1
    Debug.Print 5 And 3; 5 Or 3; 5 Xor 3; Not 5; True And False; 1 Eqv 1; 0 Imp 1
    Debug.Print Format(1234567.891, "#,##0.00"); " "; Format(0.5, "Percent"); " "; Format(1234.5, "Currency")
    Debug.Print Format(12.5, "Fixed"); " "; Format(1234.5, "Standard"); " "; Format(3, "Scientific")
    Debug.Print Format(-1234.5, "Currency"); " "; Format(-0.5, "0.00;(0.00)"); " "; Format(0, "0.00;(0.00);""zero""")
    Debug.Print Format(123.456, "0.0#"); " "; Format(5, "0.0#"); " "; Format(1234567, "#,#"); " "; Format(42, "00000")
    Debug.Print Str(42); Str(-42); "|" & CStr(42) & "|"
    Debug.Print IsNumeric("12.5"); IsNumeric("abc"); IsNumeric(""); IsNumeric("1e5")
    Debug.Print Val("  12.5abc"); Val("&H10"); Val("1e3"); CStr(Val("-.5"))
End Sub
' expect: 2 3 5 7 11 13 17 19 23 29
' expect:  3628800 2.43290200817664E+18
' expect:  21
' expect:  3-3 1-1 3.5 1024
' expect: -4-3 3 2 4-2
' expect:  2 4-2 5-1 0 1
' expect:  1234.5678 2469.1356
' expect: TrueFalse
' expect:  79228162514264337593543950335
' expect:  0.3333333333333333333333333333 3.3 2.5
' expect: DecimalLongDoubleCurrencySingleInteger
' expect: division: 10061 Divide by zero.
' expect: integer division: 10061
' expect: negation: 10062
' expect: conversion: 10062
' expect: Integer: 10062 32767
' expect: Long: 10062 2147483647
' expect: Double: 10062
' expect: FF 10 255 15-1 65535
' expect: 1E+20 1.5E-07 123456789012345
' expect:  4.25 84TrueFalse 255 34
' expect:  4 1 2 3.14159265358979
' expect:  5-4 4 0.5
' expect:  1 7 6-6False-1-1
' expect: 1,234,567.89 50.00% $1,234.50
' expect: 12.50 1,234.50 3.00E+00
' expect: ($1,234.50) (0.50) zero
' expect: 123.46 5.0 1,234,567 00042
' expect:  42-42|42|
' expect: TrueFalseFalseTrue
' expect:  12.5 16 1000-0.5
