'#Language "OVB-COM"
' A weekly timesheet report as a macro prints it: records with fixed-length name fields, columns laid out with LSet
' and RSet into fixed-length strings, amounts and hours through Format, weekends found with Weekday, overtime
' against a weekly limit, and the dates of the period from DateAdd, DateDiff and DatePart.
Option Explicit

Type Shift
    Who As String * 6
    Day As Date
    Hours As Single
    Rate As Currency
End Type

Dim shifts() As Shift
Dim count As Long

Sub AddShift(ByVal who As String, ByVal day As Date, ByVal hours As Single, ByVal rate As Currency)
    count = count + 1
    ReDim Preserve shifts(1 To count)
    With shifts(count)
        .Who = who
        .Day = day
        .Hours = hours
        .Rate = rate
    End With
End Sub

Function Pay(s As Shift) As Currency
    Dim factor As Currency
    factor = 1
    Select Case Weekday(s.Day)
        Case vbSaturday: factor = 1.5
        Case vbSunday: factor = 2
    End Select
    Pay = s.Hours * s.Rate * factor
End Function

Function Row(ByVal a As String, ByVal b As String, ByVal c As String, ByVal d As String) As String
    Dim c1 As String * 8, c2 As String * 10, c3 As String * 7, c4 As String * 10
    LSet c1 = a
    LSet c2 = b
    RSet c3 = c
    RSet c4 = d
    Row = c1 & c2 & c3 & c4
End Function

Sub Main
    Dim start As Date, i As Long, total As Currency, hours As Single, names As Object, k As Variant
    Dim line As String, weekHours As Single
    start = DateSerial(2024, 3, 4)
    AddShift "Ann", start, 8, 20
    AddShift "Bob", start, 7.5, 18.5
    AddShift "Ann", DateAdd("d", 1, start), 9.25, 20
    AddShift "Christopher", DateAdd("d", 5, start), 4, 22
    AddShift "Bob", DateAdd("d", 6, start), 6, 18.5
    AddShift "Ann", DateAdd("ww", 1, start) - 1, 3.75, 20

    Debug.Print "Week " & DatePart("ww", start) & " of " & Year(start) & ": " & Format(start, "ddd d mmm") & " - " & _
                Format(DateAdd("d", 6, start), "ddd d mmm yyyy") & " (" & MonthName(Month(start)) & ")"
    Debug.Print Row("Name", "Day", "Hours", "Pay")
    Debug.Print String$(35, "-")
    Set names = CreateObject("Scripting.Dictionary")
    For i = 1 To count
        With shifts(i)
            Debug.Print Row(.Who, Format(.Day, "ddd dd"), Format(.Hours, "0.00"), Format(Pay(shifts(i)), "#,##0.00"))
            total = total + Pay(shifts(i))
            hours = hours + .Hours
            names(Trim$(.Who)) = names(Trim$(.Who)) + .Hours
        End With
    Next
    Debug.Print String$(35, "=")
    Debug.Print Row("Total", count & " shifts", Format(hours, "0.0"), Format(total, "$#,##0.00"))
    For Each k In names.Keys
        weekHours = names(k)
        line = Format(k, "!@@@@@@@") & Format(weekHours, "00.00") & " h"
        If weekHours > 15 Then line = line & " over by " & Format(weekHours - 15, "0.0#")
        Debug.Print line
    Next
    Debug.Print Len(shifts(4).Who) & "[" & shifts(4).Who & "] [" & shifts(1).Who & "] " & Len(Trim$(shifts(1).Who))
    Debug.Print WeekdayName(Weekday(shifts(4).Day)) & " " & WeekdayName(Weekday(shifts(5).Day), True) & " " & _
                Weekday(shifts(6).Day) & " " & Format(shifts(6).Day, "yyyy-mm-dd")
    Debug.Print DateDiff("d", start, shifts(6).Day) & " " & DateDiff("ww", start, DateSerial(2024, 4, 1)) & " " & _
                DateDiff("m", DateSerial(2024, 1, 31), DateSerial(2024, 3, 1)) & " " & (DateAdd("m", 1, DateSerial(2024, 1, 31)) = DateSerial(2024, 2, 29))
    Debug.Print Format(DateAdd("h", 30, start), "yyyy-mm-dd hh:nn") & " " & Format(TimeSerial(14, 5, 0), "h:nn AM/PM") & " " & _
                Format(0.5, "hh:nn") & " " & Format(#3/4/2024 6:30:00 PM#, "ddd h:mm am/pm")
End Sub
' expect: Week 10 of 2024: Mon 4 Mar - Sun 10 Mar 2024 (March)
' expect: Name    Day         Hours       Pay
' expect: -----------------------------------
' expect: Ann     Mon 04       8.00    160.00
' expect: Bob     Mon 04       7.50    138.75
' expect: Ann     Tue 05       9.25    185.00
' expect: Christ  Sat 09       4.00    132.00
' expect: Bob     Sun 10       6.00    222.00
' expect: Ann     Sun 10       3.75    150.00
' expect: ===================================
' expect: Total   6 shifts     38.5   $987.75
' expect: Ann    21.00 h over by 6.0
' expect: Bob    13.50 h
' expect: Christ 04.00 h
' expect: 6[Christ] [Ann   ] 3
' expect: Saturday Sun 1 2024-03-10
' expect: 6 4 2 True
' expect: 2024-03-05 06:00 2:05 PM 12:00 Mon 6:30 pm
