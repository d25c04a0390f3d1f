'#Language "OVB.NET"
Dim calls As Integer
Function Touch(ByVal r As Boolean) As Boolean
    calls += 1
    Return r
End Function
Sub Main()
    Dim s As String = ""
    If s = Nothing Then Debug.Print("empty is nothing")
    Dim n As Integer = 0
    If n = Nothing Then Debug.Print("zero is nothing")
    If False AndAlso Touch(True) Then Debug.Print("no")
    If True OrElse Touch(True) Then Debug.Print("short " & calls)
    If False And Touch(True) Then Debug.Print("no")
    Debug.Print("calls " & calls)
    Dim x As Integer = 15
    If x < 10 Then
        Debug.Print("small")
    ElseIf x < 20 Then
        Debug.Print("medium")
    Else
        Debug.Print("large")
    End If
    Do
        x -= 4
    Loop While x > 0
    Debug.Print(x & " " & (Not True) & " " & (Not 5) & " " & CBool("True") & " " & CBool(0) & " " & (3 = 3.0))
    Dim c As Char = "A"c
    Debug.Print(c & " " & AscW(c) & " " & AscW(ChrW(8364)) & " " & Char.IsLetter(c) & " " & (c < "B"c))
    Dim b As Byte = 250
    Try
        b += 10
    Catch ex As OverflowException
        Debug.Print("byte overflow")
    End Try
    Dim i As Integer = CInt("  42 ")
    Dim d As Double = CDbl("1.5e3")
    Debug.Print(i + d & " " & Val("  3 4 5") & " " & Integer.Parse("17") + 1 & " " & Double.Parse("2.5") * 2 & " " & CStr(True) & " " & x.ToString("D3"))
    Debug.Print(String.Concat("a", "b") & " " & "x".PadLeft(3, "-"c) & " " & "a-b-c".Split("-"c).Length & " " & "abc".IndexOf("c"c))
    Numbers()
End Sub
Sub Numbers()
    Dim a As Integer = 100000
    Try
        Dim l As Long = a * a
        Debug.Print("no overflow " & l)
    Catch ex As OverflowException
        Debug.Print("int overflow")
    End Try
    Dim l2 As Long = CLng(a) * a
    Debug.Print(l2 & " " & (l2 \ 7) & " " & (l2 Mod 7) & " " & (a / 3))
    Try
        Dim m As Integer = -1
        Dim b As Byte = CByte(m)
    Catch ex As OverflowException
        Debug.Print("byte " & Err.Number)
    End Try
    Try
        Dim big As Double = 3000000000.0
        Dim i As Integer = CInt(big)
    Catch ex As OverflowException
        Debug.Print("cint")
    End Try
    Dim dbl As Double = 1 / 3
    Debug.Print(Round(dbl, 4) & " " & Format(dbl, "0.####") & " " & CSng(dbl) & " " & CDec(dbl))
    Dim cnt As Integer = 0
    For f As Double = 0 To 1 Step 0.1
        cnt += 1
    Next
    Debug.Print(cnt)
End Sub
' expect: empty is nothing
' expect: zero is nothing
' expect: short 0
' expect: calls 1
' expect: medium
' expect: -1 False -6 True False True
' expect: A 65 8364 True True
' expect: byte overflow
' expect: 1542 345 18 5 True -001
' expect: ab --x 3 2
' expect: int overflow
' expect: 10000000000 1428571428 4 33333.3333333333
' expect: byte 10062
' expect: cint
' expect: 0.3333 0.3333 0.3333333 0.333333333333333
' expect:  11
