'#Language "OVB-COM"
Option Explicit
' String routines at their edges, Null, Like, conversions and rounding, Format of numbers and dates, date arithmetic
' and Variant arithmetic across types.
Sub Main
    Debug.Print "[" & Mid("abc", 5) & "]"; "[" & Mid("abc", 2, 10) & "]"; "[" & Left("abc", 0) & "]"; "[" & Right("abc", 9) & "]"
    Debug.Print InStr("abc", ""); InStr(5, "abc", ""); InStr(4, "abc", ""); InStr("", "a")
    Debug.Print InStrRev("a.b.c", "."); InStrRev("abc", "z"); InStrRev("a.b.c", ".", 3)
    Debug.Print IsNull(Mid(Null, 1)); IsNull(Left(Null, 2)); Len(Null) & "|"; IsNull(Null & Null); "x" & Null & "y"
    Debug.Print Replace("a-b-c-d", "-", "+", 3); "|"; Replace("aaaa", "a", "b", 1, 2); "|"; Replace("abc", "", "x")
    Dim parts() As String
    parts = Split("one,,two,three", ",")
    Debug.Print UBound(parts); "["; parts(1); "]"; Join(parts, "/")
    parts = Split("", ",")
    Debug.Print UBound(parts)
    parts = Split("a b  c", " ", 2)
    Debug.Print UBound(parts); "["; parts(1); "]"
    Debug.Print StrComp("abc", "ABC"); StrComp("abc", "ABC", vbTextCompare); StrComp("a", "b")
    Debug.Print "aBc" Like "a?c"; "abc" Like "[!a]*"; "x1" Like "x#"; "a*b" Like "a[*]b"; "" Like "*"; "bd" Like "[a-c]d"; "-" Like "[a-]"
    Debug.Print StrReverse("hello"); " "; UCase("mIxEd"); " "; LCase("MiXeD"); " ["; Trim("  pad  "); "]"; Space(3) & "|"
    Debug.Print CInt(2.5); CInt(3.5); CInt(-2.5); CLng(1.5); CInt("12"); Fix(-3.7); Int(-3.7); Round(2.5); Round(3.45, 1)
    Debug.Print Val("  12 34abc"); Val("&H1F"); Val("1e3"); Val("-.5x"); Val(""); Val("&O17")
    Debug.Print Hex(255); " "; Hex(-1); " "; Oct(8); " "; Hex(0); " "; Str(42); "|"; Str(-42); "|"; CStr(42)
    Debug.Print Format(1234.567, "#,##0.00"); " "; Format(0.5, "0%"); " "; Format(-3, "0;(0)"); " "; Format(0, "0.0;-0.0;""zero"""); " "; Format(7, "000")
    Debug.Print Format(12345.678, "0.00E+00"); " "; Format("abc", ">"); " "; Format(3.14159, "Fixed"); " "; Format(1234567, "Standard"); " "; Format(0.256, "Percent")
    Dim d As Date
    d = DateSerial(2024, 2, 29)
    Debug.Print Format(d, "yyyy-mm-dd"); " "; Format(d, "dddd d mmmm yy"); " "; Format(DateAdd("m", 1, d), "yyyy-mm-dd"); " "; Format(DateAdd("yyyy", 1, d), "yyyy-mm-dd")
    Debug.Print DateDiff("d", #1/1/2024#, #3/1/2024#); DateDiff("m", #1/31/2024#, #2/1/2024#); DateDiff("yyyy", #12/31/2023#, #1/1/2024#); Weekday(d); Year(d); Month(d); Day(d)
    Debug.Print Format(TimeSerial(13, 5, 9), "hh:nn:ss"); " "; Format(TimeSerial(13, 5, 9), "h:nn AM/PM"); " "; Format(CDate("2024-03-15 08:30"), "yyyy/mm/dd hh:nn")
    Debug.Print Format(DateAdd("d", -1, #3/1/2023#), "mm/dd/yyyy"); " "; Format(DateAdd("h", 25, #1/1/2024#), "yyyy-mm-dd hh"); " "; DatePart("q", #8/15/2024#); " "; MonthName(2); " "; WeekdayName(1)
    Dim v As Variant
    v = "5"
    v = v + 3
    Debug.Print v; TypeName(v); " "; "5" & 3; " "; TypeName(True + 1); True + 1; " "; TypeName(1 + 2.5@)
    v = CDec("12345678901234567890.5") * 2
    Debug.Print v; " "; TypeName(v)
    Dim c As Currency
    c = 1 / 3
    Debug.Print c; c * 3; CCur("12.34567")
    Debug.Print 7 \ 2; -7 \ 2; 7 Mod -3; -7 Mod 3; 2 ^ 10; 10 / 4; TypeName(10 / 4); TypeName(5 \ 2)
    Debug.Print IsNumeric("1e5"); IsNumeric("abc"); IsNumeric(""); IsDate("2024-02-30"); IsDate("2024-02-29"); IsEmpty(Empty); VarType(Null)
    Debug.Print Asc("A"); Chr(66); AscW(ChrW(8364)); Len(String(3, "xy")); String(2, 65)
    Debug.Print Eval("2 * (3 + 4)"); " "; IIf(1 > 2, "yes", "no"); " "; Choose(2, "a", "b", "c")
End Sub

' expect: [][bc][][abc]
' expect:  1 0 0 0
' expect:  4 0 2
' expect: TrueTrue|Truexy
' expect: b+c+d|bbaa|abc
' expect:  3[]one//two/three
' expect: -1
' expect:  1[b  c]
' expect:  1 0-1
' expect: TrueFalseTrueTrueTrueTrueTrue
' expect: olleh MIXED mixed [pad]   |
' expect:  2 4-2 2 12-3-4 2 3.4
' expect:  1234 31 1000-0.5 0 15
' expect: FF FFFFFFFF 10 0  42|-42|42
' expect: 1,234.57 50% (3) zero 007
' expect: 1.23E+04 ABC 3.14 1,234,567.00 25.60%
' expect: 2024-02-29 Thursday 29 February 24 2024-03-29 2025-02-28
' expect:  60 1 1 5 2024 2 29
' expect: 13:05:09 1:05 PM 2024/03/15 08:30
' expect: 02/28/2023 2024-01-02 01  3 February Sunday
' expect:  8Long 53 Long 0 Currency
' expect:  24691357802469135781 Decimal
' expect:  0.3333 0.9999 12.3457
' expect:  3-3 1-1 1024 2.5DoubleLong
' expect: TrueFalseFalseFalseTrueTrue 1
' expect:  65B 8364 3AA
' expect:  14 no b
