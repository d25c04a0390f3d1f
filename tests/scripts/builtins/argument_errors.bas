'#Language "OVB-COM"
' Arguments that a routine refuses, and the number of each refusal.
Function Attempt(which As Integer) As Long
    Dim n As Long, v, grid(1, 1)
    n = -2
    On Error Resume Next
    Select Case which
    Case 1: v = InStr(n + 2, "abc", "a")
    Case 2: v = InStrRev("abc", "a", n)
    Case 3: v = Replace("abc", "a", "b", n)
    Case 4: v = Replace("abc", "a", "b", 1, n)
    Case 5: v = Mid("abc", 1, n)
    Case 6: v = String(n, "a")
    Case 7: v = Join(grid)
    Case 8: v = QBColor(n + 1)
    Case 9: v = RGB(0, 256 + n + 2, 0)
    Case 10: v = Round(2.5, n)
    Case 11: v = "x": v = Round(v)
    Case 12: v = MonthName(n + 15)
    Case 13: v = WeekdayName(n + 2)
    Case 14: v = DateAdd("x", 1, Now)
    Case 15: v = DateAdd("d", 1E+7, Now)
    Case 16: v = Environ(n + 2)
    Case 17: v = Shell("")
    Case 18: v = Clipboard("x")
    Case 19: Error
    Case 20: v = Error(70000)
    Case 21: v = GetSetting("", "s", "k")
    End Select
    Attempt = Err.Number
End Function

Sub Main
    Dim i As Integer, numbers As String
    For i = 1 To 21
        numbers = numbers & " " & Attempt(i)
    Next
    Debug.Print Trim(numbers)
End Sub
' expect: 10619 10619 10619 10620 10620 10620 10080 10620 10620 10620 10080 10620 10620 10620 10062 10620 10620 10581 10620 10062 10620
