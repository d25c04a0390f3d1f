'#Language "OVB.NET"
Sub Main
    Dim s As String = "Hello, World"
    Debug.Print(s.Length & " " & s.IndexOf("o") & " " & s.LastIndexOf("o") & " " & s.IndexOf("o", 5)) ' expect: 12 4 8 8
    Debug.Print(s.Substring(7) & s.Substring(0, 2).ToUpper() & s.Chars(1))      ' expect: WorldHEe
    Debug.Print(s.Replace("l", "L").Remove(5).Insert(0, ">"))                   ' expect: >HeLLo
    Debug.Print(s.Contains("lo,") & " " & s.StartsWith("hello") & " " & s.EndsWith("LD", StringComparison.OrdinalIgnoreCase)) ' expect: True False True
    Dim padded As String = "  ab "
    Debug.Print("[" & padded.Trim() & "|" & padded.TrimEnd().PadLeft(6, ".") & "|" & padded.TrimStart().PadRight(4) & "]") ' expect: [ab|..  ab|ab  ]

    Dim list As String = "a,b,,c"
    Dim parts() As String = list.Split(",")
    Debug.Print(UBound(parts) + 1 & " " & String.Join("+", parts) & " " & list.Split(",")(1)) ' expect: 4 a+b++c b
    Debug.Print(String.Join("+", list.Split(",", StringSplitOptions.RemoveEmptyEntries)) & " " & list.Split(",", 2)(1)) ' expect: a+b+c b,,c
    Debug.Print(String.Format("{0,-4}|{1,6:F2}|{{{0}}}", "ab", 3.14159))        ' expect: ab  |  3.14|{ab}
    Debug.Print(String.Concat("a", 1, True) & String.Empty & String.IsNullOrEmpty("")) ' expect: a1TrueTrue
    Debug.Print(String.Compare("a", "B") & " " & String.Compare("a", "A", True) & " " & s.Equals("x")) ' expect: -1 0 False

    Dim letters() As Char = s
    Array.Reverse(letters)
    Debug.Print(New String(letters) & New String("!", 2))                       ' expect: dlroW ,olleH!!
    Dim separators(1) As Char
    separators(0) = ","c
    separators(1) = "W"c
    Debug.Print(s.Split(separators)(2))                                         ' expect: orld
    Dim capitals As Integer
    For Each c As Char In s.ToCharArray()
        If Char.IsUpper(c) Then capitals += 1
    Next
    Debug.Print(capitals & " " & Char.IsDigit("7") & " " & Char.ToUpper(letters(0))) ' expect: 2 True D

    Try
        s.Substring(13)
    Catch ex As ArgumentOutOfRangeException
        Debug.Print("out of range")                                             ' expect: out of range
    End Try
    s.Intern()                  ' error: (10091) 'System.String.Intern' is not available.
End Sub
