' Variant arithmetic across widths, conversions of texts and numbers, Str and Hex at their edges, user and named
' formats of dates, date arithmetic, and Null and Empty in expressions.
Sub Main
    Dim v As Variant, w As Variant
    v = CInt(30000): w = CInt(30000)
    Debug.Print TypeName(v + w); v + w
    v = CLng(2000000000): w = v
    Debug.Print TypeName(v + w); v + w
    v = CByte(200)
    Debug.Print TypeName(v + v); v + v
    Debug.Print CDec(1) / CDec(3)
    Debug.Print TypeName(CDec(1) / CDec(3))
    On Error Resume Next
    Dim i As Integer
    v = 40000
    i = CInt(v)
    Debug.Print Err.Number
    Err.Clear
    i = CInt("abc")
    Debug.Print Err.Number
    Err.Clear
    Debug.Print CLng("&HFF"); CDbl("1.5e2"); CBool("True"); CBool(0); CBool("0")
    Debug.Print CDate("March 5, 2024"); " "; CDate("5-Mar-2024"); " "; CDate("2024/3/5"); " "; CDate(45000)
    Debug.Print CDbl(#1/1/1900#); " "; CDate("13:45"); " "; CStr(CDate("2024-01-01 00:00"))
    Debug.Print Format(#2024-07-04 15:04:05#, "ddd mmm d, yyyy h:mm:ss AM/PM"); " | "; Format(#2024-07-04#, "w ww y q")
    Debug.Print Format(#2024-07-04 15:04:05#, "General Date"); " | "; Format(#2024-07-04#, "Long Date"); " | "; Format(#2024-07-04#, "Short Date"); " | "; Format(#3:04:05 PM#, "Long Time")
    Debug.Print Format(1.5, "Currency"); " "; Format(-1234.5, "#,##0.0"); " "; Format(0.000123, "0.000E-00"); " "; Format(5, "#.##"); " "; Format(1e+20, "0")
    Debug.Print Str(0.5); Str(-0.25); Str(1E+16); CStr(1 / 3); " "; CStr(CSng(1 / 3)); " "; 1E+300 * 10
    Debug.Print Oct(-8); " "; Hex(&H7FFFFFFF); " "; Hex(CInt(-2)); " "; Hex(255.5); " "; Hex(254.5)
    Debug.Print Round(-2.5); Round(0.125, 2); Round(1.005, 2); CInt(-0.5); CLng(2.5); CByte(1.5)
    Debug.Print DateDiff("ww", #1/1/2024#, #1/31/2024#); DateDiff("w", #1/1/2024#, #1/31/2024#); DateDiff("n", #1/1/2024 10:00#, #1/1/2024 11:30#); DateDiff("s", #1/1/2024#, #1/2/2024#)
    Debug.Print DateAdd("m", 1, #1/31/2024#); " "; DateAdd("q", 1, #11/30/2023#); " "; DateAdd("ww", 2, #12/25/2023#); " "; DateAdd("n", 90, #1/1/2024 23:00#)
    Debug.Print DateSerial(2024, 13, 1); " "; DateSerial(2024, 3, 0); " "; DateValue("2024-06-01 10:00"); " "; TimeValue("2024-06-01 10:00")
    Debug.Print Null + 1; IsNull(Null + 1); Empty + 1; "a" < "b"; Null = Null; IsNull(Null = 1); Empty = 0; Empty = ""
End Sub

' expect: Long 60000
' expect: Huge_ 4000000000
' expect: Integer 400
' expect:  0.3333333333333333333333333333
' expect: Decimal
' expect:  10062
' expect:  10080
' expect:  255 150TrueFalseFalse
' expect: 3/5/2024 3/5/2024 3/5/2024 3/15/2023
' expect:  2 1:45:00 PM 1/1/2024
' expect: Thu Jul 4, 2024 3:04:05 PM | 5 27 186 3
' expect: 7/4/2024 3:04:05 PM | Thursday, July 4, 2024 | 7/4/2024 | 3:04:05 PM
' expect: $1.50 -1,234.5 1.230E-04 5. 100000000000000000000
' expect:  .5-0.25 1E+160.333333333333333 0.3333333  1E+301
' expect: 37777777770 7FFFFFFF FFFE 100 FE
' expect: -2 0.12 1 0 2 2
' expect:  4 4 90 86400
' expect: 2/29/2024 2/29/2024 1/8/2024 1/2/2024 12:30:00 AM
' expect: 1/1/2025 2/29/2024 6/1/2024 10:00:00 AM
' expect: NullTrue 1TrueNullTrueTrueTrue
