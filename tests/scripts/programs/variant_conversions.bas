'#Language "OVB-COM"
' Variants as users meet them: Empty and Null in operators, conversions of texts, numbers and Booleans,
' rounding to even, widening on overflow, integer division of negatives and Doubles, and TypeName of mixed results.
Sub Mixing
    Dim v As Variant, e As Variant, n As Variant
    n = Null
    Debug.Print "A"; TypeName(e); VarType(e); IsEmpty(e); IsNull(n); VarType(n)
    Debug.Print "B"; TypeName(e + 1); e + 1; TypeName(e & "x"); e & "x"
    Debug.Print "C"; IsNull(n + 1); IsNull(n & ""); TypeName(n & "a"); "a" & n & "b"
    Debug.Print "D"; IsNull(n = 1); IsNull(n And False); n And False; n Or True
    Debug.Print "D2"; n And 0; TypeName(n And 0); IsNull(n And 5); IsNull(n Or 0); n Or 5; IsNull(True Imp n); False Imp n; IsNull(n Imp 0); n Imp True; IsNull(n Xor True); IsNull(n Eqv n); TypeName(n Or CByte(3)); 0 And n; IsNull(6 And n)
    Debug.Print "E"; e = 0; e = ""; TypeName(e * 2)
    Debug.Print "F"; CInt(2.5); CInt(3.5); CInt(-2.5); CLng(4.5); CLng(5.5); CInt("7.5"); CByte(True); CInt(True)
    Debug.Print "G"; CBool("True"); CBool("false"); CBool(5); CBool(0); CStr(True); CStr(False)
    Debug.Print "H"; Val("12abc"); Val("  1 2 3"); Val("&HFF"); Val("1e3"); Val("-.5x"); CDbl("1.5")
    Debug.Print "I"; Str(5); "|"; CStr(5); "|"; Str(-5); "|"; Str(0.5)
    Debug.Print "J"; True + 1; TypeName(True + 1); Not 5; Not 0; Not True; TypeName(Not 5)
    Debug.Print "K"; -7 \ 2; -7 Mod 2; 7 Mod -2; 7.5 Mod 2; 7.6 \ 2; -7.5 \ 2; TypeName(7.5 Mod 2)
    Debug.Print "M"; Fix(-2.5); Int(-2.5); Round(2.5); Round(3.5); Round(-2.5); Round(2.345, 2); Abs(-3); Sgn(-0.1); Sgn(0)
    Debug.Print "N"; Hex(255); Hex(-1); Oct(8); Hex(-1&); Oct(-1); Hex(65536)
    Dim d As Date
    d = #1/31/2024#
    Debug.Print "O"; d + 1; TypeName(d + 1); CDbl(d); #3/1/2024# - d; TypeName(#3/1/2024# - d)
    Dim c As Currency, i As Integer, x As Double, dc As Variant
    x = 0: c = 0: dc = CDec(0)
    For i = 1 To 10
        x = x + 0.1
        c = c + 0.1
        dc = dc + CDec("0.1")
    Next
    Debug.Print "Q"; x = 1; c = 1; dc = 1; TypeName(dc); TypeName(c); x
    Debug.Print "R"; IsNumeric("12"); IsNumeric("1e5"); IsNumeric("abc"); IsNumeric(""); IsNumeric(" 12 "); IsNumeric("&H10"); IsNumeric(Empty); IsNumeric(Null)
    Debug.Print "S"; IsDate("2024-01-31"); IsDate("abc"); IsDate("1/31/2024"); IsDate(45000)
    Dim a As Variant, b As Variant
    a = 5: b = "10"
    Debug.Print "T"; a < b; a + b; a & b; TypeName(a + b); "5" < "10"
    a = "5": b = "10"
    Debug.Print "U"; a < b; a + b
    v = 1
    Debug.Print "V"; TypeName(v);
    v = "x"
    Debug.Print TypeName(v);
    v = 1.5
    Debug.Print TypeName(v);
    v = #1/1/2000#
    Debug.Print TypeName(v);
    v = CCur(2)
    Debug.Print TypeName(v);
    v = 40000
    Debug.Print TypeName(v);
    v = 2147483648#
    Debug.Print TypeName(v)
    Dim arr As Variant
    arr = Array(1, "two", 3.5, True, Null, Empty, #1/2/2003#, CCur(1.25))
    For i = LBound(arr) To UBound(arr)
        Debug.Print "W"; i; TypeName(arr(i)); VarType(arr(i))
    Next
    Debug.Print "X"; TypeName(1 + 1.5); TypeName(1 * CCur(2)); TypeName(CInt(1) + CLng(1)); TypeName(1 / 2); TypeName(CSng(1) + CLng(1)); TypeName(CByte(1) + CByte(1)); TypeName(32767 + 1)
End Sub

Sub Converting
    Dim n As Variant, r As Variant
    n = Null
    On Error Resume Next
    Debug.Print "A"; IsNull(Len(n)); IsNull(Left(n, 2)); IsNull(UCase(n)); IsNull(Trim(n)); IsNull(Mid(n, 1)); IsNull(Abs(n)); IsNull(Int(n))
    r = CLng(n)
    Debug.Print "B"; Err.Number; Err.Description
    Err.Clear
    r = CLng("abc")
    Debug.Print "C"; Err.Number; Err.Description
    Err.Clear
    r = CInt("40000")
    Debug.Print "D"; Err.Number; Err.Description
    Err.Clear
    r = CByte(-1)
    Debug.Print "E"; Err.Number
    Err.Clear
    r = CInt(32767.5)
    Debug.Print "F"; Err.Number
    Err.Clear
    r = Left$(n, 1)
    Debug.Print "G"; Err.Number
    Err.Clear
    Dim s As String
    s = n
    Debug.Print "H"; Err.Number
    Err.Clear
    r = 1 / 0
    Debug.Print "I"; Err.Number; Err.Description
    Err.Clear
    r = 5 Mod 0
    Debug.Print "J"; Err.Number
    Err.Clear
    r = CDate("2024-02-30")
    Debug.Print "K"; Err.Number
    Err.Clear
    On Error GoTo 0
    Debug.Print "L"; CDate("2024-02-29"); CDate(36526); CDate("36526"); TypeName(CDate("1:30 PM")); CDbl(CDate("6:00 AM"))
    Debug.Print "M"; CCur("1.23456"); CCur(1.23455); CCur(1.23465); CDec("1.1") * 3; CDec(1) / 3
    Debug.Print "N"; TypeName(CCur(1) / 2); CCur(1) / 3; TypeName(CDec(1) + 1.5); TypeName(CCur(1) + CDec(1))
    Debug.Print "O"; IIf(IsNull(n), "null", "x"); Choose(2, "a", "b", "c"); IsNull(Choose(5, "a"))
    Debug.Print "Q"; Format("abc", ">"); Format(Empty, "0"); Format(5, "000"); Format(1.5); Format(True)
    Debug.Print "T"; CVar(1) = CVar("1"); CVar("1") = 1; CStr(1) = "1"; Empty = Null; IsNull(Empty = Null); Empty < 1
    Dim b As Boolean
    b = CBool("True")
    Debug.Print "U"; b; CInt(b); b + b; TypeName(b + b); TypeName(b And 1)
    Dim i As Integer
    i = CInt("12")
    i = i + CInt("3")
    Debug.Print "V"; i; TypeName(i & 1)
    Dim l As Long
    l = 2.5
    Debug.Print "W"; l;
    l = 3.5
    Debug.Print l;
    l = CLng("1e3")
    Debug.Print l
    Debug.Print "X"; 10 \ 3 * 3; 2 ^ 3 ^ 2; -3 Mod 5; 5.5 Mod -2; 2 ^ 0.5 = Sqr(2)
    Debug.Print "Y"; Int(-0.5); Fix(-0.5); Round(-0.5); Round(0.5); Round(1.5); Round(-1.5); CInt(-0.5); CLng(-1.5)
    Debug.Print "Z"; Sgn(Empty); Abs(Empty); TypeName(Abs(Empty)); Abs(-32768); TypeName(Abs(CVar(CInt(-32768))))
End Sub

Sub Main
    Mixing
    Converting
    Dim small As Integer
    small = 32767
    small = small + CInt(1)       ' error: (10062) Overflow.
End Sub
' expect: AEmpty 0TrueTrue 1
' expect: BLong 1Stringx
' expect: CTrueFalseStringab
' expect: DTrueFalseFalseTrue
' expect: D2 0LongTrueTrue 5TrueTrueTrueTrueTrueTrueByte 0True
' expect: ETrueTrueLong
' expect: F 2 4-2 4 6 8 255-1
' expect: GTrueFalseTrueFalseTrueFalse
' expect: H 12 123 255 1000-0.5 1.5
' expect: I 5|5|-5| .5
' expect: J 0Long-6-1FalseLong
' expect: K-3-1 1 0 4-4Long
' expect: M-2-3 2 4-2 2.35 3-1 0
' expect: NFFFFFFFFFF10FFFFFFFF3777777777710000
' expect: O2/1/2024Date 45322 30Double
' expect: QFalseTrueTrueDecimalCurrency 1
' expect: RTrueTrueFalseFalseTrueTrueTrueFalse
' expect: STrueFalseTrueFalse
' expect: TTrue 15510LongFalse
' expect: UFalse510
' expect: VLongStringDoubleDateCurrencyLongDouble
' expect: W 0Long 3
' expect: W 1String 8
' expect: W 2Double 5
' expect: W 3Boolean 11
' expect: W 4Null 1
' expect: W 5Empty 0
' expect: W 6Date 7
' expect: W 7Currency 6
' expect: XDoubleCurrencyLongDoubleDoubleByteLong
' expect: ATrueTrueTrueTrueTrueTrueTrue
' expect: B 10075Null value can't be used here.
' expect: C 10080Type mismatch.
' expect: D 10062Overflow.
' expect: E 10062
' expect: F 10062
' expect: G 10075
' expect: H 10075
' expect: I 10061Divide by zero.
' expect: J 10061
' expect: K 10080
' expect: L2/29/20241/1/20001/1/2000Date 0.25
' expect: M 1.2346 1.2346 1.2347 3.3 0.3333333333333333333333333333
' expect: NDouble 0.333333333333333DecimalDecimal
' expect: OnullbTrue
' expect: QABC0051.5True
' expect: TTrueTrueTrueNullTrueTrue
' expect: UTrue-1-2IntegerLong
' expect: V 15String
' expect: W 2 4 1000
' expect: X 1 64-3 0True
' expect: Y-1 0 0 0 2-2 0-2
' expect: Z 0 0Integer 32768Long
