'#Language "OVB-COM"
' Text and calendar work as a report writer does it: Split with a limit and empty fields, Join, InStrRev, StrComp
' in both compare modes, Like with character lists and ranges, Replace with a start and a count, LSet and RSet into
' fixed-length strings, Val; then date arithmetic with every interval of DateAdd, DateDiff and DatePart, and dates
' through Format.
Option Explicit

Function Pad(ByVal s As String, ByVal w As Integer) As String
    Dim buf As String
    buf = Space(w)
    RSet buf = s
    Pad = buf
End Function

Sub Main
    Dim parts As Variant, csv As String
    csv = "id,name,,city,zip"
    parts = Split(csv, ",", 3)
    Debug.Print UBound(parts); "|"; parts(2); "|"
    ' expect:  2|,city,zip|
    parts = Split(csv, ",")
    Debug.Print UBound(parts); "["; parts(2); "]"; Join(parts, ";")
    ' expect:  4[]id;name;;city;zip
    parts = Split("")
    Debug.Print UBound(parts); LBound(parts)
    ' expect: -1 0
    parts = Split("  a  b ")
    Debug.Print UBound(parts); "["; Join(parts, "|"); "]"
    ' expect:  5[||a||b|]
    Debug.Print InStrRev("c:\dir\sub\file.txt", "\"); InStrRev("abcabc", "bc", 4); InStrRev("abc", ""); InStr(3, "abcabc", "a"); InStr("abc", "")
    ' expect:  11 2 3 4 1
    Debug.Print StrComp("abc", "ABC", vbTextCompare); StrComp("abc", "ABC"); StrComp("a", "ab", 0); StrComp("b", "A", 1); IsNull(StrComp(Null, "x"))
    ' expect:  0 1-1 1True

    Dim t As Variant, i As Integer, s As String
    t = Array("abc", "a*", "abc", "*b", "", "*", "", "?", "a1", "?#", "b", "[!a-c]", "-", "[a-]", "x", "[]x", _
        "a", "a[]", "q", "[!]", "abcabc", "*abc", "report_2024.csv", "report_####.csv", "Zed", "[A-Z]*", _
        "zed", "[A-Z]*", "*", "[*]", "a?c", "a[?]c", "F12", "[A-Z][0-9][0-9]", "ab", "a?")
    For i = 0 To UBound(t) Step 2
        s = s & IIf(t(i) Like t(i + 1), "1", "0")
    Next
    Debug.Print s
    ' expect: 101010110111101111
    On Error Resume Next
    Debug.Print "b" Like "[c-a]"
    Debug.Print Err.Number
    ' expect:  10620
    On Error GoTo 0

    Debug.Print "["; Trim(vbTab & " x y  "); "]["; LTrim("  a "); "]["; RTrim(" a  "); "]"
    ' expect: [	 x y][a ][ a]
    Debug.Print Replace("aaaa", "aa", "b"); " "; Replace("a.b.c.d", ".", "-", 3); " "; Replace("a.b.c.d", ".", "", , 2); " "; Replace("abc", "", "x")
    ' expect: bb b-c-d abc.d abc
    Debug.Print Pad("42", 6); "|"; Pad("toolongtext", 4); "|"
    ' expect:     42|tool|
    Dim l As String * 5
    l = "ab"
    Debug.Print "["; l; "]"; Len(l)
    ' expect: [ab   ] 5
    LSet l = "123456789"
    Debug.Print "["; l; "]"
    ' expect: [12345]
    RSet l = "z"
    Debug.Print "["; l; "]"
    ' expect: [    z]
    Debug.Print Val("  12 34"); Val("1.5e3"); Val("&HFF"); Val("12abc"); Val("-.5"); " "; CStr(Val("1,5"))
    ' expect:  1234 1500 255 12-0.5 1
    Debug.Print Format("5551234", "@@@-@@@@"); " "; Format("ab", "&&&&"); "|"; Format("x", "\[@\]")
    ' expect: 555-1234 ab|[x]

    Dim d As Date
    d = #1/31/2024 10:30:00 PM#
    Debug.Print DateAdd("q", 1, d); "|"; DateAdd("w", 3, d); "|"; DateAdd("ww", 2, d); "|"; DateAdd("h", 3, d)
    ' expect: 4/30/2024 10:30:00 PM|2/3/2024 10:30:00 PM|2/14/2024 10:30:00 PM|2/1/2024 1:30:00 AM
    Debug.Print DateAdd("n", -45, d); "|"; DateAdd("s", 90, d); "|"; DateAdd("d", -31, d); "|"; DateAdd("y", 1, d)
    ' expect: 1/31/2024 9:45:00 PM|1/31/2024 10:31:30 PM|12/31/2023 10:30:00 PM|2/1/2024 10:30:00 PM
    Debug.Print DateDiff("m", #1/31/2024#, #2/1/2024#); DateDiff("yyyy", #12/31/2023#, #1/1/2024#); DateDiff("q", #3/31/2024#, #4/1/2024#); _
        DateDiff("h", #1/1/2024#, #1/2/2024 6:00:00 AM#); DateDiff("n", #1/1/2024 10:00:00 AM#, #1/1/2024 9:15:00 AM#); _
        DateDiff("s", #1/1/2024#, #1/1/2024 12:01:01 AM#); DateDiff("w", #1/1/2024#, #1/29/2024#); DateDiff("ww", #1/1/2024#, #1/31/2024#)
    ' expect:  1 1 0 30-45 61 4 4
    Debug.Print DatePart("ww", #1/7/2024#); DatePart("y", #3/1/2024#); DatePart("w", #1/6/2024#); DatePart("h", d); DatePart("n", d); DatePart("q", d)
    ' expect:  2 61 7 22 30 1
    Debug.Print Format(d, "q"); " "; Format(d, "y"); " "; Format(d, "ww"); " "; Format(d, "w"); " "; Format(d, "h:nn a/p"); " "; Format(d, "mmmm yyyy"); " "; Format(d, "d-mmm-yy")
    ' expect: 1 31 5 4 10:30 p January 2024 31-Jan-24
    Debug.Print TimeSerial(23, 59, 1); "|"; DateSerial(2023, 2, 29); "|"; DateValue("March 5, 2024"); "|"; TimeValue("14:30"); "|"; CDate("2024-02-28") + 1
    ' expect: 11:59:01 PM|3/1/2023|3/5/2024|2:30:00 PM|2/29/2024
    Debug.Print IsDate("2024-02-30"); IsDate("Feb 29 2024"); IsDate("hello"); Year("2024-06-01"); Month("Jun 3, 2024"); Day(45000)
    ' expect: FalseTrueFalse 2024 6 15
    Debug.Print WeekdayName(Weekday(#7/4/2024#)); WeekdayName(1, True); MonthName(12, True); Hour(0.75); Minute(#1:59:00 AM#); Second(#1:59:30 AM#)
    ' expect: ThursdaySunDec 18 59 30
    Debug.Print CDbl(#1/1/2000#); " "; CDate(36526.5); CLng(#1/1/1900#); d - #1/31/2024#
    ' expect:  36526 1/1/2000 12:00:00 PM 2 0.9375
End Sub
