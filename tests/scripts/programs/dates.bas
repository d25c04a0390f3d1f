'#Language "OVB-COM"
' Calendar work: adding intervals, differences, ages, month ends, taking dates apart, naming and formatting them.
Option Explicit

Function Age(ByVal born As Date, ByVal today As Date) As Integer
    Age = DateDiff("yyyy", born, today)
    If DateSerial(Year(today), Month(born), Day(born)) > today Then Age = Age - 1
End Function

Function LastDayOfMonth(ByVal d As Date) As Date
    LastDayOfMonth = DateSerial(Year(d), Month(d) + 1, 0)
End Function

Sub Main
    Dim d As Date, e As Date
    d = #1/31/2024#
    Debug.Print DateAdd("m", 1, d)
    Debug.Print DateAdd("d", 30, d); " "; DateAdd("yyyy", 1, #2/29/2024#)
    Debug.Print DateAdd("h", 25, #3/1/2024 10:00:00 PM#)
    Debug.Print DateAdd("ww", 2, d); " "; DateAdd("q", 1, d)
    Debug.Print DateDiff("d", #1/1/2024#, #3/1/2024#); DateDiff("m", #1/31/2024#, #2/1/2024#)
    Debug.Print DateDiff("ww", #1/1/2024#, #1/31/2024#); DateDiff("h", #1/1/2024#, #1/2/2024 6:00#)
    Debug.Print DateDiff("n", #10:00#, #11:30#); DateDiff("s", #10:00:00#, #10:01:05#)
    Debug.Print Age(#6/15/1990#, #6/14/2024#); Age(#6/15/1990#, #6/15/2024#)
    Debug.Print LastDayOfMonth(#2/10/2024#); " "; LastDayOfMonth(#2/10/2023#)
    Debug.Print Year(d); Month(d); Day(d); Weekday(d)
    Debug.Print Hour(#1:02:03 PM#); Minute(#1:02:03 PM#); Second(#1:02:03 PM#)
    Debug.Print Format(#3/5/2024 14:07:09#, "yyyy-mm-dd hh:nn:ss"); " "; Format(#3/5/2024#, "dddd, mmmm d, yyyy")
    Debug.Print Format(#3/5/2024#, "ddd dd mmm yy"); " "; Format(#3/5/2024 14:07:09#, "h:mm AM/PM")
    Debug.Print Format(#3/5/2024#, "Long Date"); " | "; Format(#3/5/2024#, "Short Date"); " | "; Format(#14:07:09#, "Long Time")
    Debug.Print MonthName(2); " "; MonthName(2, True); " "; WeekdayName(1); " "; WeekdayName(7, True)
    Debug.Print DatePart("q", #8/1/2024#); DatePart("y", #2/1/2024#); DatePart("ww", #1/8/2024#)
    Debug.Print CDate("2024-03-05"); " "; DateValue("March 5, 2024"); " "; TimeValue("2:30 PM")
    Debug.Print TimeSerial(23, 59, 30); " "; DateSerial(2024, 13, 1); " "; DateSerial(2024, 1, -1)
    Debug.Print IsDate("2024-02-30"); IsDate("2024-02-29"); IsDate("hello")
    e = d + 1.5
    Debug.Print e; " "; CDbl(e); " "; e - d; " "; TypeName(e - d)
    Debug.Print CDate(45000); " "; CLng(#1/1/2000#)
    Debug.Print #12/31/1899#; " "; #1/1/100#
    Dim stamp As String
    stamp = Format(DateSerial(2024, 12, 25), "yyyymmdd")
    Debug.Print stamp; " "; DateSerial(CInt(Left(stamp, 4)), CInt(Mid(stamp, 5, 2)), CInt(Right(stamp, 2)))
End Sub
' expect: 2/29/2024
' expect: 3/1/2024 2/28/2025
' expect: 3/2/2024 11:00:00 PM
' expect: 2/14/2024 4/30/2024
' expect:  60 1
' expect:  4 30
' expect:  90 65
' expect:  33 34
' expect: 2/29/2024 2/28/2023
' expect:  2024 1 31 4
' expect:  13 2 3
' expect: 2024-03-05 14:07:09 Tuesday, March 5, 2024
' expect: Tue 05 Mar 24 2:07 PM
' expect: Tuesday, March 5, 2024 | 3/5/2024 | 2:07:09 PM
' expect: February Feb Sunday Sat
' expect:  3 32 2
' expect: 3/5/2024 3/5/2024 2:30:00 PM
' expect: 11:59:30 PM 1/1/2025 12/30/2023
' expect: FalseTrueFalse
' expect: 2/1/2024 12:00:00 PM  45323.5  1.5 Double
' expect: 3/15/2023  36526
' expect: 12/31/1899 1/1/100
' expect: 20241225 12/25/2024
