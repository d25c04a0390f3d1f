'#Language "OVB-COM"
Sub Main
    Dim d As Date, n As Long
    d = DateAdd("m", 1, #1/31/2024 10:30#)
    Debug.Print Join(Array(Year(d), Month(d), Day(d), Hour(d), Minute(d), Second(d), Weekday(d))) ' expect: 2024 2 29 10 30 0 5
    Debug.Print CStr(DateDiff("Q", #3/31/2024#, #4/1/2024#)); " "; TypeName(DatePart("ww", d)) ' expect: 0 Integer
    Debug.Print CStr(Year(DateSerial(24, 1, 1))); " "; CStr(IsNull(Day(Null)))  ' expect: 2024 True
    Debug.Print MonthName(3); " "; WeekdayName(1, True)                         ' expect: March Sun

    On Error Resume Next
    n = 24
    d = TimeSerial(n, 0, 0)
    Debug.Print CStr(Err.Number)    ' expect: 10620
    d = DateAdd("yyyy", 65536, d)
    Debug.Print CStr(Err.Number)    ' expect: 10062
    n = DatePart("x", d)
    Debug.Print CStr(Err.Number)    ' expect: 10620
    n = DateDiff("s", #1/1/1900#, d)
    Debug.Print CStr(Err.Number)    ' expect: 10062
End Sub
