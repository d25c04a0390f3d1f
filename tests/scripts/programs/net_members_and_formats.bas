'#Language "OVB.NET"
' Members of the dialect's values: String.Format with number formats, MaxValue, Parse and TryParse, Date and
' TimeSpan members, String methods beside the classic routines, Like, a structure holding an array of
' structures grown through ByRef, a Double loop step and Select Case over string ranges.
Structure Cell
    Public Row As Integer
    Public Text As String
End Structure
Structure Sheet
    Public Name As String
    Public Cells() As Cell
End Structure
Sub AddCell(ByRef s As Sheet, ByVal row As Integer, ByVal text As String)
    If IsNothing(s.Cells) Then
        ReDim s.Cells(0)
    Else
        ReDim Preserve s.Cells(UBound(s.Cells) + 1)
    End If
    s.Cells(UBound(s.Cells)).Row = row
    s.Cells(UBound(s.Cells)).Text = text
End Sub
Sub Main
    Debug.Print(String.Format("{0:D5}|{1:X}|{2:x4}|{3:P1}|{4:N2}|{5:E2}|{6:0.00}|{7:#,##0}", 42, 255, 255, 0.256, 1234567.891, 12345.678, 2.5, 9876543))
    Debug.Print(Integer.MaxValue & " " & Long.MinValue & " " & Short.MaxValue & " " & Byte.MaxValue & " " & Double.Parse("2.5") * 2 & " " & Integer.Parse("17") + 1)
    Dim n As Integer
    Debug.Print(Integer.TryParse("12x", n) & " " & n & " " & Integer.TryParse("-34", n) & " " & n)
    Dim d As Date = #3/15/2026 2:30:00 PM#
    Debug.Print(d.Year & " " & d.Month & " " & d.Day & " " & d.Hour & " " & d.DayOfWeek.ToString() & " " & d.AddDays(20).ToString("yyyy-MM-dd") & " " & d.AddMonths(-3).ToString("MMM d") & " " & d.ToString("HH:mm"))
    Dim span As TimeSpan = #3/20/2026# - #3/15/2026 12:00:00 PM#
    Debug.Print(span.TotalHours & " " & span.Days & " " & span.Hours)
    Dim text As String = "The quick brown fox"
    Debug.Print(text.IndexOf("quick") & " " & text.Substring(4, 5).ToUpper() & " " & text.Replace("o", "0") & " " & text.Contains("fox") & " " & text.StartsWith("the") & " " & text.EndsWith("fox"))
    Debug.Print(text.Insert(4, "very ").Remove(0, 4) & "|" & "x".PadLeft(4, "."c) & "|" & "ab".PadRight(4) & "|" & "--a--".Trim("-"c) & "|" & text.LastIndexOf(" "))
    Debug.Print(InStr(text, "brown") & " " & Mid(text, 5, 5) & " " & Left(text, 3) & " " & Right(text, 3) & " " & Len(text) & " " & UCase(text.Chars(4)) & " " & AscW("A"c) & " " & ChrW(66) & " " & StrReverse("abc"))
    Debug.Print(("abc" Like "a*") & " " & ("b12" Like "[a-c]##") & " " & String.Compare("abc", "ABC", True) & " " & String.Concat("a", "b", "c") & " " & String.IsNullOrEmpty("") & " " & "a,b,,c".Split(","c).Length)
    Dim sh As Sheet
    sh.Name = "one"
    AddCell(sh, 1, "alpha")
    AddCell(sh, 2, "beta")
    AddCell(sh, 5, "gamma")
    Dim copy As Sheet = sh
    copy.Name = "two"
    Debug.Print(sh.Name & " " & UBound(sh.Cells) & " " & sh.Cells(0).Text & " " & copy.Name & " " & sh.Cells(2).Row)
    Dim total As Double = 0
    For x As Double = 0 To 1 Step 0.25
        total += x
    Next
    Debug.Print(total & " " & 10 Mod 3 & " " & 2 ^ 10 & " " & CDec(1) / 3)
    Select Case "mango"
        Case "a" To "l" : Debug.Print("first half")
        Case "m" To "z" : Debug.Print("second half")
    End Select
End Sub
' expect: 00042|FF|00ff|25.6 %|1,234,567.89|1.23E+004|2.50|9,876,543
' expect: 2147483647 -9223372036854775808 32767 255 5 18
' expect: False 0 True -34
' expect: 2026 3 15 14 Sunday 2026-04-04 Dec 15 14:30
' expect: 108 4 12
' expect: 4 QUICK The quick br0wn f0x True False True
' expect: very quick brown fox|...x|ab  |a|15
' expect: 11 quick The fox 19 Q 65 B cba
' expect: True True 0 abc True 4
' expect: one 2 alpha two 5
' expect: 2.5 1 1024 0.3333333333333333333333333333
' expect: second half
