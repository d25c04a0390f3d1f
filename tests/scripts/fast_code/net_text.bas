'#Language "OVB.NET"
' Characters and the String members that scan, at and beyond the ends of a text.
Sub Advance(ByRef c As Char)
    c = ChrW(AscW(c) + 1)
End Sub

Sub Main
    Dim s As String = "abc", shifted As String, c As Char, hash As UInteger = 7
    For i As Integer = 0 To s.Length - 1
        c = s.Chars(i)
        Advance(c)
        If c <> "c"c Then shifted = shifted & c & s.Substring(i, 3 - i)
        hash = (hash << 8) Or CUInt(AscW(c))
    Next
    Debug.Print(shifted & " " & Hex(hash)) ' expect: babcdc 7626364
    Try
        shifted = s.Substring(2, 2)
    Catch ex As ArgumentOutOfRangeException
        Debug.Print("beyond the end") ' expect: beyond the end
    End Try
End Sub
