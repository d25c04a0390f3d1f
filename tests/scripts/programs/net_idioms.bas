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
