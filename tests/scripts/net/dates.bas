'#Language "OVB.NET"
Function Twice(ByVal span As TimeSpan) As TimeSpan
    Return span + span
End Function

Sub Main
    Dim start As Date = #1/31/2024 1:05:09 PM#
    Debug.Print(start.Year & " " & start.DayOfYear & " " & start.Hour & " " & start.DayOfWeek.ToString()) ' expect: 2024 31 13 Wednesday
    Debug.Print(start.AddMonths(1).ToString("ddd d MMMM yy, h:mm tt"))      ' expect: Thu 29 February 24, 1:05 PM
    Debug.Print(Format(start.AddDays(1.5), "yyyy-MM-dd HH:mm:ss"))          ' expect: 2024-02-02 01:05:09

    Dim finish As Date = New DateTime(2024, 2, 2, 14, 35, 9)
    Dim span As TimeSpan = finish - start
    Debug.Print(span.ToString() & " " & span.Days & " " & span.TotalHours)  ' expect: 2.01:30:00 2 49.5
    Debug.Print((start + span = finish) & " " & (span > TimeSpan.FromDays(2))) ' expect: True True
    span += New TimeSpan(0, 45, 0)
    finish -= span
    Debug.Print(finish.ToString("s"))                                       ' expect: 2024-01-31T12:20:09

    Debug.Print((start + Twice(TimeSpan.FromDays(1))).Day & " " & (#1/3/2020# - #1/1/2020#).Days) ' expect: 2 2

    Dim rest As DayOfWeek = DayOfWeek.Saturday
    Debug.Print(span.Days * 7 - rest & "")                                  ' expect: 8

    Dim unset As TimeSpan
    Debug.Print(unset.ToString() & " " & TimeSpan.Parse("-1:02:03.5").TotalSeconds) ' expect: 00:00:00 -3723.5
    Dim early As New DateTime(1850, 7, 4, 6, 0, 0)
    Debug.Print(early.AddHours(1).ToString("u") & " " & Date.DaysInMonth(1900, 2)) ' expect: 1850-07-04 07:00:00Z 28
End Sub
