'#Language "OVB.NET"
'#Uses "sensor.cls"
Dim WithEvents s As Sensor

Sub OnReading(ByVal value As Double) Handles s.Reading
    If value < 0 Then Throw New ArgumentException("negative reading")
    Debug.Print("read " & value)
End Sub

Function Finally1() As Integer
    Dim r As Integer = 1
    Try
        r = 2
        Return r
    Finally
        r = 3
        Debug.Print("finally r=" & r)
    End Try
End Function

Sub UseLocal()
    Dim local As New Sensor
    local.Name = "local"
    Debug.Print("using local")
End Sub

Sub Main()
    s = New Sensor
    s.Name = "main"
    s.Measure(1.5)
    Try
        s.Measure(-1)
    Catch ex As ArgumentException
        Debug.Print("handler threw: " & ex.Message)
    End Try
    Dim late As Object = s
    For kind As Integer = 1 To 3
        Try
            late.Fail(kind)
        Catch ex As InvalidOperationException
            Debug.Print("IOE " & ex.Message)
        Catch ex As DivideByZeroException
            Debug.Print("div " & Err.Number)
        Catch ex As Exception
            Debug.Print("other " & Err.Number & " " & ex.Message & " " & Err.Source)
        End Try
    Next
    On Error Resume Next
    s.Fail(2)
    Debug.Print("resumed " & Err.Number)
    On Error GoTo 0
    Debug.Print(Finally1())
    UseLocal()
    Debug.Print("after local")
    Dim v As Object = CType("12", Integer) + 1
    Dim t As Object = TryCast(late, Sensor)
    Debug.Print(v & " " & TypeName(t) & " " & DirectCast(late, Sensor).Name & " " & (TryCast(v, Sensor) Is Nothing))
    Debug.Print((-7 Mod 3) & " " & (7 Mod -3) & " " & (-7 \ 2) & " " & (-2) ^ 3 & " " & 2 ^ -1)
    Debug.Print(Mid("abc", 5) & "|" & Mid("abc", 2, 10) & "|" & Left("abc", 0) & "|" & InStr(5, "abc", "c") & "|" & InStr("abc", "") & "|" & Replace("aaaa", "a", "b", 1, 2) & "|" & UBound(Split("", ",")) & "|" & UBound(Split("a,b,c", ",", 2)))
    Dim big As Long = Long.MaxValue
    Try
        big += 1
    Catch ex As OverflowException
        Debug.Print("long overflow")
    End Try
    Dim dec As Decimal = Decimal.MaxValue
    Try
        dec *= 2
    Catch ex As OverflowException
        Debug.Print("decimal overflow")
    End Try
    Dim sh As Short = 32767
    Try
        sh += 1
    Catch ex As OverflowException
        Debug.Print("short overflow " & sh)
    End Try
    Debug.Print(DateAdd("yyyy", 1, #2/29/2024#) & " " & DateDiff("ww", #1/1/2024#, #3/1/2024#) & " " & DateDiff("yyyy", #12/31/2023#, #1/1/2024#) & " " & (#1/1/2024# < #1/2/2024#) & " " & DateAdd("n", 90, #1/1/2024 11:00:00 PM#))
    Debug.Print(MonthName(2) & " " & MonthName(2, True) & " " & Hour(#3:45:10 PM#) & Minute(#3:45:10 PM#) & Second(#3:45:10 PM#) & " " & DateValue("March 5, 2024") & " " & TimeValue("14:30"))
    s = Nothing
    Debug.Print("done")
End Sub
' expect: read 1.5
' expect: measured 1.5
' expect: handler threw: negative reading
' expect: IOE state
' expect: other 1002 raised 2 Sensor
' expect: div 10061
' expect: resumed 1002
' expect: finally r=3
' expect:  2
' expect: using local
' expect: end local
' expect: after local
' expect: 13 Sensor main True
' expect: -1 1 -3 -8 0.5
' expect: |bc||0|1|bbaa|-1|1
' expect: long overflow
' expect: decimal overflow
' expect: short overflow 32767
' expect: 2/28/2025 8 1 True 1/2/2024 12:30:00 AM
' expect: February Feb 154510 3/5/2024 2:30:00 PM
' expect: done
' expect: end main
