'#Language "OVB.NET"
Structure Item
    Public Name As String
    Public Qty As Integer
    Public Price As Decimal
End Structure

Function ParseLine(ByVal line As String) As Item
    Dim parts() As String = Split(line, ";")
    Dim it As Item
    it.Name = Trim(parts(0))
    it.Qty = CInt(parts(1))
    it.Price = CDec(parts(2))
    Return it
End Function

Sub SortItems(ByRef items() As Item)
    For i As Integer = 0 To UBound(items) - 1
        For j As Integer = i + 1 To UBound(items)
            If items(j).Name < items(i).Name Then
                Dim t As Item = items(i)
                items(i) = items(j)
                items(j) = t
            End If
        Next
    Next
End Sub

Function CountWords(ByVal text As String) As Integer
    Dim n As Integer = 0
    For Each w As String In text.Split(" "c)
        If w.Length > 0 Then n += 1
    Next
    Return n
End Function

Sub Main()
    Dim data As String = "pear;3;1.25|apple;10;0.40|fig;7;2.10"
    Dim lines() As String = data.Split("|"c)
    Dim items() As Item
    ReDim items(UBound(lines))
    For i As Integer = 0 To UBound(lines)
        items(i) = ParseLine(lines(i))
    Next
    SortItems(items)
    Dim total As Decimal = 0
    For Each it As Item In items
        Debug.Print(it.Name.PadRight(6) & Format(it.Qty, "000") & " " & Format(it.Qty * it.Price, "0.00"))
        total += it.Qty * it.Price
    Next
    Debug.Print("total " & total)
    Debug.Print(Mid("abcdef", 2, 3) & InStr("hello", "l") & InStrRev("hello", "l") & Replace("aXbXc", "X", "-"))
    Debug.Print(CountWords("  the quick  brown fox ") & " " & UCase(Left("hello", 2)) & Right("hello", 3))
    Debug.Print(("abc" Like "a*") & " " & ("a1" Like "a#") & " " & ("b" Like "[a-c]") & " " & ("x" Like "[!x]"))
    Dim s As String = ""
    Dim k As Integer = 0
    Do While k < 5
        k += 1
        If k = 2 Then s &= "-"
        If k = 4 Then Exit Do
        s &= k.ToString()
    Loop
    Debug.Print(s)
    Debug.Print(Join(Split("a b c"), ",") & " " & StrReverse("abc") & " " & Len("hello") & " " & Asc("A") & Chr(66))
    Debug.Print(Format(1234567.891, "#,##0.00") & " " & Format(0.5, "0%") & " " & Format(-3.5, "0.0"))
    Debug.Print(String.Format("{0:N2} {1:D4} {2}", 1234.5, 42, "x"))
    Debug.Print(LCase("ABC") & Space(2) & "|" & LTrim("  a") & RTrim("b  ") & "|" & StrComp("a", "b") & StrComp("b", "a"))
    Select Case total
        Case Is > 100
            Debug.Print("big")
        Case 10 To 100
            Debug.Print("medium")
        Case Else
            Debug.Print("small")
    End Select
End Sub
' expect: apple 010 4.00
' expect: fig   007 14.70
' expect: pear  003 3.75
' expect: total 22.45
' expect: bcd34a-b-c
' expect: 4 HEllo
' expect: True True True False
' expect: 1-23
' expect: a,b,c cba 5 65B
' expect: 1,234,567.89 50% -3.5
' expect: 1,234.50 0042 x
' expect: abc  |ab|-11
' expect: medium
