'#Language "OVB.NET"
' Bookings: dates built, added, compared and formatted (.NET format strings), TimeSpans from subtracting dates,
' and the records written to a Random file and values to a Binary file with Get and Put.
Structure Booking
    Public Guest As String
    Public Arrive As Date
    Public Nights As Short
    Public Rate As Decimal
End Structure

Function Leave(ByVal b As Booking) As Date
    Return DateAdd("d", b.Nights, b.Arrive)
End Function

Function Weekend(ByVal d As Date) As Boolean
    Select Case Weekday(d)
        Case vbSaturday, vbSunday : Return True
        Case Else : Return False
    End Select
End Function

Function Cost(ByVal b As Booking) As Decimal
    Dim total As Decimal = 0
    Dim day As Date = b.Arrive
    Do While day < Leave(b)
        total += IIf(Weekend(day), b.Rate * 1.25D, b.Rate)
        day = day.AddDays(1)
    Loop
    Return total
End Function

Sub Main()
    Dim bookings(2) As Booking
    bookings(0).Guest = "Ann" : bookings(0).Arrive = #3/29/2024# : bookings(0).Nights = 4 : bookings(0).Rate = 80
    bookings(1).Guest = "Bo" : bookings(1).Arrive = DateSerial(2024, 12, 30) : bookings(1).Nights = 3 : bookings(1).Rate = 99.99D
    bookings(2).Guest = "Cy" : bookings(2).Arrive = CDate("2024-02-28") : bookings(2).Nights = 2 : bookings(2).Rate = 50
    For Each b As Booking In bookings
        Debug.Print(b.Guest & " " & Format(b.Arrive, "ddd d MMM yyyy") & " - " & Format(Leave(b), "yyyy-MM-dd") & " " & Format(Cost(b), "0.00") & " " & WeekdayName(Weekday(b.Arrive)) & " Q" & DatePart("q", b.Arrive))
    Next
    Dim d As Date = #1/31/2024#
    Debug.Print(DateAdd("m", 1, d) & " " & DateAdd("m", 13, d) & " " & d.AddMonths(1).ToString("d") & " " & DateAdd("yyyy", -1, #2/29/2024#))
    Debug.Print(DateSerial(2024, 14, 1) & " " & DateSerial(2024, 3, 0) & " " & DateSerial(2023, 1, -1) & " " & TimeSerial(23, 59, 1))
    Debug.Print(DateDiff("d", #12/25/2023#, #1/1/2024#) & " " & DateDiff("m", #1/31/2024#, #2/1/2024#) & " " & DateDiff("h", #1/1/2024 10:00:00 PM#, #1/2/2024 2:00:00 AM#) & " " & DateDiff("w", #1/1/2024#, #1/31/2024#) & " " & DateDiff("q", #12/31/2023#, #1/1/2024#))
    Debug.Print(Year(d) & " " & Month(d) & " " & Day(d) & " " & d.DayOfYear & " " & d.DayOfWeek & " " & Date.DaysInMonth(2024, 2) & " " & Date.IsLeapYear(1900))
    Dim span As TimeSpan = #3/1/2024# - #2/1/2024#
    Dim part As TimeSpan = #3/1/2024 6:00:00 AM# - #2/29/2024 11:30:00 PM#
    Debug.Print(span.TotalDays & " " & span.Days & " " & part.TotalHours & " " & part.Hours & ":" & part.Minutes & " " & part.ToString() & " " & IsDate("Feb 29, 2024") & " " & IsDate("Feb 30, 2024"))
    Debug.Print(Format(#7/4/2024 3:05:09 PM#, "hh:mm:ss tt") & " " & Format(#7/4/2024 3:05:09 PM#, "H:mm") & " " & Format(#7/4/2024#, "MMMM dd, yyyy") & " " & Format(#7/4/2024#, "Long Date") & " " & Format(#7/4/2024 15:05#, "Short Time"))

    Dim path As String = "bookings.dat"
    Dim f As Integer = FreeFile()
    FileOpen(f, path, OpenMode.Random, OpenAccess.ReadWrite, OpenShare.Default, 64)
    For i As Integer = 0 To 2
        Put(f, i + 1, bookings(i))
    Next
    Debug.Print("len " & LOF(f) & " " & (LOF(f) Mod 64 = 0 OrElse LOF(f) < 192))
    Dim back As Booking
    Get(f, 2, back)
    Debug.Print(back.Guest & " " & back.Arrive & " " & back.Nights & " " & back.Rate)
    back.Guest = "Bob"
    Put(f, 2, back)
    Get(f, 3, back)
    Debug.Print(back.Guest & " " & Loc(f))
    Get(f, 2, back)
    Debug.Print(back.Guest)
    FileClose(f)
    Kill(path)

    FileOpen(f, "nums.bin", OpenMode.Binary)
    Dim values() As Integer = {1, -2, 300000}
    For Each v As Integer In values
        Put(f, , v)
    Next
    Dim half As Double = 2.5
    Put(f, , half)
    Dim hey As String = "hey"
    Put(f, , hey)
    Debug.Print("bin " & LOF(f))
    Dim n As Integer
    Get(f, 5, n)
    Dim x As Double
    Get(f, 13, x)
    Dim s As String = New String(" "c, 3)
    Get(f, , s)
    Debug.Print(n & " " & x & " " & s & " " & Seek(f))
    FileClose(f)
    Debug.Print(FileLen("nums.bin"))
    Kill("nums.bin")
    Try
        Kill("nums.bin")
    Catch ex As Exception
        Debug.Print("gone " & Err.Number)
    End Try
End Sub
' expect: Ann Fri 29 Mar 2024 - 2024-04-02 360.00 Friday Q1
' expect: Bo Mon 30 Dec 2024 - 2025-01-02 299.97 Monday Q4
' expect: Cy Wed 28 Feb 2024 - 2024-03-01 100.00 Wednesday Q1
' expect: 2/29/2024 2/28/2025 2/29/2024 2/28/2023
' expect: 2/1/2025 2/29/2024 12/30/2022 11:59:01 PM
' expect: 7 1 4 4 1
' expect: 2024 1 31 31 3 29 False
' expect: 29 29 6.5 6:30 06:30:00 True False
' expect: 03:05:09 PM 15:05 July 04, 2024 Thursday, July 4, 2024 3:05 PM
' expect: len 158 True
' expect: Bo 12/30/2024 3 99.99
' expect: Cy 3
' expect: Bob
' expect: bin 23
' expect: -2 2.5 hey 24
' expect:  23
' expect: gone 10101
