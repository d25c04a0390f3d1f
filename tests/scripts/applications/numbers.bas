' Numbers in a classic module: Date and Variant arithmetic, Mod and powers, Currency and Decimal rounding, the errors
' of arithmetic trapped with the variable left as it was, and literals in hexadecimal and octal.
Sub Main
    Dim d As Date, v As Variant, w As Variant
    d = #2024-03-10 06:00#
    v = d + 1.5
    Debug.Print TypeName(v); " "; v
    v = #2024-03-10# - #2024-01-01#
    Debug.Print TypeName(v); v
    v = "10": w = 9
    Debug.Print v > w; v & w; v + w; "10" > "9"
    v = "abc": w = 5
    Debug.Print v > w
    Debug.Print 5.5 Mod 2; -5.5 Mod 2; 2 ^ -1; (-8) ^ (1 / 3) = 0
    Dim c As Currency
    c = 2.34565
    Debug.Print c; CCur(0.00005); CCur(0.00015); Int(-2.5@); Fix(-2.5@)
    Debug.Print CInt("2.5"); CInt("3.5"); CLng("1,234"); Val("1,234")
    Dim dec As Variant
    dec = CDec("0.1") + CDec("0.2")
    Debug.Print dec = CDec("0.3"); 0.1 + 0.2 = 0.3; dec
    Debug.Print 1 / 3 * 3 = 1; CDbl(1) / 0.1
    On Error Resume Next
    Dim z As Long
    z = 0
    Debug.Print 10 \ z
    Debug.Print "err"; Err.Number
    Err.Clear
    Debug.Print 10 / z
    Debug.Print "err"; Err.Number
    Err.Clear
    Debug.Print Sqr(z - 1)
    Debug.Print "err"; Err.Number
    Err.Clear
    Debug.Print Log(z)
    Debug.Print "err"; Err.Number
    Err.Clear
    Dim b As Byte
    b = 0
    b = b - 1
    Debug.Print "err"; Err.Number; b
    On Error GoTo 0
    Debug.Print Sgn(-0.1); Sgn(0); Abs(-3@); Exp(0); Atn(1) * 4
    Debug.Print &HFFFF; &HFFFF&; &O777; &H80000000; CInt(&HFFFF)
    Debug.Print 1E+15 + 1; 123456789012345#; 0.1 + 0.7; 1 / 7
    Debug.Print CSng(3.14159265); CSng(1E+38) * 10 > 0
End Sub

' expect: Date 3/11/2024 6:00:00 PM
' expect: Double 69
' expect: True109 19False
' expect: True
' expect:  0 0 0.5False
' expect:  2.3457 0.0001 0.0001-3-2
' expect:  2 4 1234 1
' expect: TrueFalse 0.3
' expect: True 10
' expect: err 10061
' expect: err 10061
' expect: err 10060
' expect: err 10060
' expect: err 10062 0
' expect: -1 0 3 1 3.14159265358979
' expect: -1 65535 511-2147483648-1
' expect:  1E+15 123456789012345 0.8 0.142857142857143
' expect:  3.141593True
