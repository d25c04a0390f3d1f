'#Language "OVB.NET"
'#Uses "account.cls"
Structure Point
    Public X As Integer
    Public Y As Integer
End Structure

Function Length(ByVal p As Point) As Double
    Return Sqr(p.X * p.X + p.Y * p.Y)
End Function

Structure Shape
    Public Name As String
    Public Corners() As Point
End Structure

Function Describe(ByVal p As Point) As String
    Return "(" & p.X & "," & p.Y & ")"
End Function

Sub Shift(ByRef p As Point, ByVal dx As Integer)
    p.X += dx
End Sub

Function Trace(ByVal label As String) As Integer
    Try
        If label = "exit" Then Return 1
        If label = "throw" Then Throw New InvalidOperationException("bad " & label)
        Return 2
    Catch ex As InvalidOperationException
        Debug.Print("caught " & ex.Message)
        Return 3
    Finally
        Debug.Print("finally " & label)
    End Try
End Function

Sub Main()
    Dim dates(2) As Date
    dates(0) = #3/15/2024#
    dates(1) = DateAdd("m", 1, dates(0))
    dates(2) = DateAdd("d", -20, dates(0))
    Debug.Print(Format(dates(1), "yyyy-MM-dd") & " " & Format(dates(2), "dd/MM/yyyy") & " " & DateDiff("d", dates(2), dates(1)))
    Debug.Print(DateDiff("m", #1/31/2024#, #3/1/2024#) & " " & Year(dates(0)) & Month(dates(0)) & Day(dates(0)) & " " & Weekday(dates(0)) & " " & WeekdayName(Weekday(dates(0))))
    Debug.Print(Format(#2/29/2024 14:07:00#, "dddd, MMMM d, yyyy hh:mm tt") & " " & DateSerial(2024, 13, 1) & " " & TimeSerial(23, 5, 0))
    Debug.Print(IsDate("2024-02-30") & " " & IsDate("2024-02-29") & " " & Weekday(CDate("2024-02-29")) & " " & DatePart("q", #8/1/2024#))

    Dim grid(,) As Integer
    ReDim grid(2, 1)
    For r As Integer = 0 To 2
        For c As Integer = 0 To 1
            grid(r, c) = r * 10 + c
        Next
    Next
    ReDim Preserve grid(2, 3)
    grid(2, 3) = 99
    Debug.Print(grid(1, 1) & " " & grid(2, 3) & " " & grid(0, 3) & " " & UBound(grid, 1) & UBound(grid, 2))

    Dim pts(3) As Point
    For i As Integer = 0 To 3
        pts(i).X = 3 - i
        pts(i).Y = i * i
    Next
    Shift(pts(0), 100)
    Dim copy As Point = pts(1)
    copy.X = -50
    Debug.Print(Describe(pts(0)) & Describe(pts(1)) & Describe(copy) & " " & Length(pts(2)))
    With pts(3)
        .X = 3
        .Y = 4
        Debug.Print(Length(pts(3)) & .X & " " & Describe(pts(3)))
    End With

    Dim sh As Shape
    sh.Name = "tri"
    ReDim sh.Corners(2)
    sh.Corners(1).Y = 7
    Dim shapes(1) As Shape
    shapes(0) = sh
    shapes(0).Corners(1).Y = 8
    Debug.Print(sh.Name & " " & UBound(sh.Corners) & " " & sh.Corners(1).Y & " " & shapes(0).Corners(1).Y)

    Dim names() As String = {"pear", "Apple", "fig", "banana"}
    Array.Sort(names)
    Debug.Print(String.Join(",", names))
    Dim nums() As Double = {3.5, -1, 2, 10}
    Dim tmp As Double
    For i As Integer = 0 To UBound(nums) - 1
        For j As Integer = 0 To UBound(nums) - 1 - i
            If nums(j) > nums(j + 1) Then
                tmp = nums(j) : nums(j) = nums(j + 1) : nums(j + 1) = tmp
            End If
        Next
    Next
    Debug.Print(Join(nums, " ") & " " & LBound(nums))

    Debug.Print(Trace("exit") & " " & Trace("throw") & " " & Trace("plain"))

    Dim total As Integer = 0
    For i As Integer = 10 To 1 Step -3
        total += i
        If total > 20 Then Exit For
    Next
    Dim w As Integer = 0
    While w < 3
        w += 1
    End While
    Do
        w += 10
    Loop Until w > 30
    Debug.Print(total & " " & w)

    Dim label As String = "Beta"
    Select Case label.ToLower()
        Case "alpha", "beta"
            Debug.Print("greek")
        Case Else
            Debug.Print("other")
    End Select
    Dim code As Integer = 7
    Select Case code
        Case 1, 3, 5, 7, 9 : Debug.Print("odd")
        Case Else : Debug.Print("even")
    End Select

    Dim v As Object = IIf(code > 5, "big", "small")
    Debug.Print(v & " " & Choose(2, "a", "b", "c"))
    Exceptions()
End Sub
Function Parse(ByVal text As String) As Integer
    Try
        Return CInt(text)
    Catch ex As InvalidCastException
        Return -1
    Catch ex As OverflowException
        Return -2
    End Try
End Function

Function Nested(ByVal depth As Integer) As String
    Try
        If depth = 0 Then Throw New ApplicationException("bottom")
        Return Nested(depth - 1)
    Finally
        Debug.Print("unwind " & depth)
    End Try
End Function

Sub Loops()
    For i As Integer = 1 To 3
        Try
            If i = 2 Then Exit For
            Debug.Print("loop " & i)
        Finally
            Debug.Print("fin " & i)
        End Try
    Next
    Dim j As Integer = 0
    Do
        j += 1
        Try
            If j = 2 Then Exit Do
        Finally
            Debug.Print("do fin " & j)
        End Try
    Loop
End Sub

Sub Exceptions()
    Debug.Print(Parse("12") & " " & Parse("abc") & " " & Parse("99999999999"))
    Try
        Nested(2)
    Catch ex As Exception
        Debug.Print("caught " & ex.Message & " " & TypeName(ex))
    End Try
    Loops()
    Dim acc As Account
    Using acc2 As New Account
        acc2.Owner = "Bea"
        acc2.Deposit(5)
        Debug.Print(acc2.Balance)
    End Using
    Dim errs As Integer = 0
    For k As Integer = 1 To 3
        Try
            Dim arr(2) As Integer
            arr(k) = k
        Catch ex As IndexOutOfRangeException
            errs += 1
            Debug.Print("index " & k & " " & Err.Number)
        End Try
    Next
    Try
        Dim o As Object = "text"
        Dim n As Integer = CInt(o)
    Catch ex As InvalidCastException
        Debug.Print("cast " & Err.Number)
    End Try
    Try
        Dim x As Object = Nothing
        x.Foo()
    Catch ex As NullReferenceException
        Debug.Print("null")
    End Try
    Dim s As String = Nothing
    Debug.Print(IsNothing(s) & " [" & s & "] " & String.IsNullOrEmpty(s) & " " & Len(s))
    Dim sb As String = ""
    For i As Integer = 1 To 5
        sb &= IIf(i Mod 2 = 0, "e", "o")
    Next
    Debug.Print(sb)
End Sub
' expect: 2024-04-15 24/02/2024 51
' expect: 2 2024315 6 Friday
' expect: Thursday, February 29, 2024 02:07 PM 1/1/2025 11:05:00 PM
' expect: False True 5 3
' expect: 11 99 0 23
' expect: (103,0)(2,1)(-50,1) 4.12310562561766
' expect: 53 (3,4)
' expect: tri 2 7 8
' expect: Apple,banana,fig,pear
' expect: -1 2 3.5 10 0
' expect: finally exit
' expect: caught bad throw
' expect: finally throw
' expect: finally plain
' expect: 1 3 2
' expect: 21 33
' expect: greek
' expect: odd
' expect: big b
' expect: 12 -1 -2
' expect: unwind 0
' expect: unwind 1
' expect: unwind 2
' expect: caught bottom ApplicationException
' expect: loop 1
' expect: fin 1
' expect: fin 2
' expect: do fin 1
' expect: do fin 2
' expect: open
' expect:  5
' expect: close Bea
' expect: index 3 10023
' expect: cast 10080
' expect: null
' expect: False [] True 0
' expect: oeoeo
