'#Language "OVB-COM"
' Calendar chores: a month grid, working days with holidays, the next Friday the 13th, due dates that roll over
' month ends, week and quarter numbers, and the date routines at the edges of their parts.
Option Explicit

Sub PrintMonth(ByVal y As Integer, ByVal m As Integer)
    Dim d As Date, row As String, i As Integer
    Debug.Print MonthName(m) & " " & y
    For i = vbSunday To vbSaturday
        row = row & " " & Left$(WeekdayName(i, True), 2)
    Next
    Debug.Print row
    d = DateSerial(y, m, 1)
    row = Space$((Weekday(d) - 1) * 3)
    Do While Month(d) = m
        row = row & Right$("   " & Day(d), 3)
        If Weekday(d) = vbSaturday Then
            Debug.Print row
            row = ""
        End If
        d = d + 1
    Loop
    If Len(row) > 0 Then Debug.Print row
End Sub

Function IsHoliday(ByVal d As Date, holidays As Variant) As Boolean
    Dim h As Variant
    For Each h In holidays
        If DateValue(h) = d Then
            IsHoliday = True
            Exit Function
        End If
    Next
End Function

Function WorkDays(ByVal first As Date, ByVal last As Date, holidays As Variant) As Long
    Dim d As Date
    For d = first To last
        Select Case Weekday(d)
            Case vbSaturday, vbSunday
            Case Else
                If Not IsHoliday(d, holidays) Then WorkDays = WorkDays + 1
        End Select
    Next
End Function

Function AddWorkDays(ByVal start As Date, ByVal n As Integer, holidays As Variant) As Date
    Dim d As Date
    d = start
    Do While n > 0
        d = DateAdd("d", 1, d)
        If Weekday(d) <> vbSaturday And Weekday(d) <> vbSunday Then
            If Not IsHoliday(d, holidays) Then n = n - 1
        End If
    Loop
    AddWorkDays = d
End Function

Function NextFriday13(ByVal after As Date) As Date
    Dim d As Date
    d = DateSerial(Year(after), Month(after), 13)
    If d <= after Then d = DateAdd("m", 1, d)
    Do Until Weekday(d) = vbFriday
        d = DateAdd("m", 1, d)
    Loop
    NextFriday13 = d
End Function

Function Quarter(ByVal d As Date) As String
    Quarter = Year(d) & "-Q" & DatePart("q", d) & " ends " & Format(DateSerial(Year(d), DatePart("q", d) * 3 + 1, 0), "mmm d")
End Function

Sub Main
    PrintMonth 2024, 2
    Dim holidays As Variant
    holidays = Array("12/25/2024", "12/26/2024", "1/1/2025")
    Debug.Print WorkDays(#12/20/2024#, #1/3/2025#, holidays); " "; AddWorkDays(#12/23/2024#, 3, holidays); " "; AddWorkDays(#12/27/2024#, 1, holidays)

    Dim d As Date, i As Integer, chained As String, fixed As String
    d = NextFriday13(#1/1/2024#)
    Debug.Print d; " "; NextFriday13(d); " "; NextFriday13(NextFriday13(d))
    d = #1/31/2024#
    For i = 1 To 4
        fixed = fixed & Format(DateAdd("m", i, #1/31/2024#), "m/d") & " "
        d = DateAdd("m", 1, d)
        chained = chained & Format(d, "m/d") & " "
    Next
    Debug.Print fixed; "| "; chained
    Debug.Print DateAdd("yyyy", 1, #2/29/2024#); " "; DateAdd("yyyy", 4, #2/29/2024#); " "; DateAdd("q", -1, #5/31/2024#); " "; DateAdd("m", -13, #3/31/2024#)
    Debug.Print DateAdd("d", -1, #3/1/2024#); " "; DateAdd("ww", -1, #1/3/2024#); " "; DateAdd("h", 36, #12/31/2024 6:00:00 PM#); " "; DateAdd("n", -1, #1/1/2025#)
    Debug.Print DateAdd("s", 3661, #6/30/2024 11:00:00 PM#); " "; DateAdd("d", 0.5, #7/4/2024#); " "; DateAdd("y", 365, #1/1/2023#); " "; DateAdd("w", 7, #1/1/2023#)
    Debug.Print Quarter(#2/14/2024#); ", "; Quarter(#5/1/2024#); ", "; Quarter(#9/30/2024#); ", "; Quarter(#11/11/2024#)

    ' Parts out of their ranges carry into the next larger part.
    Debug.Print DateSerial(2023, 14, 1); " "; DateSerial(2024, 0, 0); " "; DateSerial(2024, 3, -1); " "; DateSerial(2024, -11, 1); " "; DateSerial(2024, 1, 366); " "; DateSerial(2024, 25, 31)
    Debug.Print DateSerial(50, 6, 15); " "; TimeSerial(23, 59, 59); " "; TimeSerial(0, 1, 30) + TimeSerial(12, 0, 0); " "; DateSerial(2024, 7, 4) + TimeSerial(9, 30, 0)
    Debug.Print DateValue("February 29, 2024"); " "; DateValue("2024-12-25 18:30"); " "; TimeValue("18:30:15"); " "; TimeValue("7:05 am"); " "; CDate("31 Dec 2024")

    Debug.Print DateDiff("d", #1/1/2024#, #12/31/2024#); DateDiff("d", #3/1/2024#, #2/1/2024#); DateDiff("ww", #1/7/2024#, #1/13/2024#); DateDiff("ww", #1/7/2024#, #1/14/2024#); DateDiff("w", #1/1/2024#, #1/14/2024#); DateDiff("ww", #1/14/2024#, #1/1/2024#)
    Debug.Print DateDiff("m", #1/31/2024#, #2/1/2024#); DateDiff("m", #2/1/2024#, #1/31/2024#); DateDiff("yyyy", #12/31/2024#, #1/1/2025#); DateDiff("q", #1/15/2024#, #12/15/2024#); DateDiff("y", #1/1/2024#, #3/1/2024#)
    Debug.Print DateDiff("h", #1/1/2024 11:00:00 PM#, #1/2/2024 1:00:00 AM#); DateDiff("n", #1/1/2024 11:59:00 PM#, #1/2/2024 12:01:00 AM#); DateDiff("s", #1/1/2024#, #1/1/2024 2:00:00 AM#); DateDiff("h", #1/1/2024 10:59:00 AM#, #1/1/2024 11:01:00 AM#)

    Debug.Print DatePart("y", #12/31/2024#); DatePart("ww", #12/31/2024#); DatePart("w", #12/31/2024#); DatePart("q", #12/31/2024#); DatePart("h", #6:45:10 PM#); DatePart("n", #6:45:10 PM#); DatePart("s", #6:45:10 PM#); DatePart("ww", #1/6/2024#); DatePart("ww", #1/7/2024#)
    Debug.Print Weekday(#12/30/1899#); Weekday(#1/1/1900#); Weekday(#7/4/1776#); Year(#1/1/100#); Month(#12/31/9999#); Hour(CDate(-1.75)); Day(CDate(-1.75))

    ' A time a little more than half a second before midnight counts as the next day.
    d = DateSerial(2024, 12, 31) + 86399.6 / 86400
    Debug.Print Year(d); Month(d); Day(d); Hour(d); Minute(d); Second(d); " "; Format(d, "yyyy-mm-dd hh:nn:ss")

    d = #3/5/2024 2:07:09 PM#
    Debug.Print Format(d, "mmm-yy"); " "; Format(d, "d-mmm"); " "; Format(d, "yyyy\Qq"); " "; Format(d, "hh:nn:ss AM/PM"); " "; Format(d, "h:nn a/p"); " "; Format(d, "w ww y")
    Debug.Print Format(d, "dd.mm.yyyy"); " "; Format(d, """Week ""ww"", day ""y"); " "; Format(d, "yyyymmdd\Thhnnss"); " "; Format(d, "ddd, d mmmm"); " "; Format(#7/1/2024#, "m/d/yy")
    Debug.Print Format(d, "General Date"); " | "; Format(d, "Short Time"); " | "; Format(d, "Medium Time"); " | "; Format(#9:05:00 AM#, "Short Time"); " | "; Format(Int(d), "General Date")
    Debug.Print Format(#1/7/2024#, "w"); Format(#1/7/2024#, "w", vbMonday); Format(#1/8/2024#, "w", vbMonday); " "; Format(#12/31/2023#, "ww"); " "; Format(#1/1/2024#, "ww")
    Debug.Print Format(#12/31/2024#, "ww", vbMonday, vbFirstFourDays); " "; Format(#1/1/2021#, "ww", vbMonday, vbFirstFourDays); " "; Format(#1/4/2021#, "ww", vbMonday, vbFirstFourDays); " "; Format(#1/1/2022#, "ww", vbSunday, vbFirstFullWeek); " "; Format(#1/2/2022#, "ww", vbSunday, vbFirstFullWeek)
    Debug.Print Format(#3/5/2024#, "w ww", vbMonday, vbFirstJan1); " "; Format(#3/5/2024#, "w", vbUseSystemDayOfWeek); " "; Format(#3/5/2024 2:07:09 PM#, "dddd h:nn AM/PM", vbMonday); " "; Format(#3/5/2024 2:07:09 PM#, "General Date", vbMonday)

    Dim minus As Integer
    minus = -1
    On Error Resume Next
    d = TimeSerial(12, 60 + minus + 1, 0)
    Debug.Print "TimeSerial"; Err.Number
    Err.Clear
    d = DateAdd("x", minus, Now)
    Debug.Print "interval"; Err.Number
    Err.Clear
    d = WeekdayName(9 + minus)
    Debug.Print "WeekdayName"; Err.Number
    Err.Clear
    d = DateAdd("yyyy", 9000 - minus, #1/1/2024#)
    Debug.Print "range"; Err.Number
    Err.Clear
    d = CDate("not a date" & minus)
    Debug.Print "CDate"; Err.Number
    Err.Clear
    Debug.Print Format(#3/5/2024#, "w", 9 + minus)
    Debug.Print "first day"; Err.Number
    Err.Clear
    Debug.Print IsNull(DateAdd("d", 1, Null)); IsNull(DateDiff("d", Null, Now)); IsNull(Year(Null)); IsNull(DatePart("m", Null))
End Sub
' expect: February 2024
' expect:  Su Mo Tu We Th Fr Sa
' expect:               1  2  3
' expect:   4  5  6  7  8  9 10
' expect:  11 12 13 14 15 16 17
' expect:  18 19 20 21 22 23 24
' expect:  25 26 27 28 29
' expect:  8 12/30/2024 12/30/2024
' expect: 9/13/2024 12/13/2024 6/13/2025
' expect: 2/29 3/31 4/30 5/31 | 2/29 3/29 4/29 5/29
' expect: 2/28/2025 2/29/2028 2/29/2024 2/28/2023
' expect: 2/29/2024 12/27/2023 1/2/2025 6:00:00 AM 12/31/2024 11:59:00 PM
' expect: 7/1/2024 12:01:01 AM 7/4/2024 12:00:00 PM 1/1/2024 1/8/2023
' expect: 2024-Q1 ends Mar 31, 2024-Q2 ends Jun 30, 2024-Q3 ends Sep 30, 2024-Q4 ends Dec 31
' expect: 2/1/2024 11/30/2023 2/28/2024 1/1/2023 12/31/2024 1/31/2026
' expect: 6/15/1950 11:59:59 PM 12:01:30 PM 7/4/2024 9:30:00 AM
' expect: 2/29/2024 12/25/2024 6:30:15 PM 7:05:00 AM 12/31/2024
' expect:  365-29 0 1 1-2
' expect:  1-1 1 3 60
' expect:  2 2 7200 1
' expect:  366 53 3 4 18 45 10 1 2
' expect:  7 2 5 100 12 6 28
' expect:  2025 1 1 0 0 0 2025-01-01 00:00:00
' expect: Mar-24 5-Mar 2024Q1 02:07:09 PM 2:07 p 3 10 65
' expect: 05.03.2024 Week 10, day 65 20240305T140709 Tue, 5 March 7/1/24
' expect: 3/5/2024 2:07:09 PM | 14:07 | 02:07 PM | 09:05 | 3/5/2024
' expect: 171 53 1
' expect: 53 53 1 52 1
' expect: 2 10 3 Tuesday 2:07 PM 3/5/2024 2:07:09 PM
' expect: TimeSerial 10620
' expect: interval 10620
' expect: WeekdayName 10620
' expect: range 10062
' expect: CDate 10080
' expect: first day 10620
' expect: TrueTrueTrueTrue
