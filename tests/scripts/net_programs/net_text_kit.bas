'#Language "OVB.NET"
' Text routines in the .NET dialect as a utility module has them: run-length coding, a Caesar cipher over Chr and
' Asc, title case, palindromes, word counts kept in an array of structures, column padding with the LSet and RSet
' functions, the Mid statement, Like patterns, and the Basic and String methods side by side.
Structure WordCount
    Public Word As String
    Public Count As Integer
End Structure

Function RunLength(ByVal s As String) As String
    Dim out As String = ""
    Dim i As Integer = 0
    While i < s.Length
        Dim j As Integer = i
        While j < s.Length AndAlso s.Chars(j) = s.Chars(i)
            j += 1
        End While
        If j - i > 1 Then out &= (j - i).ToString()
        out &= s.Chars(i)
        i = j
    End While
    Return out
End Function

Function Expand(ByVal s As String) As String
    Dim out As String = ""
    Dim count As Integer = 0
    For Each c As Char In s.ToCharArray()
        If Char.IsDigit(c) Then
            count = count * 10 + (Asc(c) - Asc("0"))
        Else
            out &= New String(c, IIf(count > 1, count, 1))
            count = 0
        End If
    Next
    Return out
End Function

Function Caesar(ByVal s As String, ByVal shift As Integer) As String
    Dim out As String = ""
    For i As Integer = 1 To Len(s)
        Dim ch As String = Mid(s, i, 1)
        If ch Like "[a-z]" Then
            out &= Chr((Asc(ch) - 97 + shift + 26) Mod 26 + 97)
        ElseIf ch Like "[A-Z]" Then
            out &= Chr((Asc(ch) - 65 + shift + 26) Mod 26 + 65)
        Else
            out &= ch
        End If
    Next
    Return out
End Function

Function TitleCase(ByVal s As String) As String
    Dim words() As String = Split(LCase(s), " ")
    For i As Integer = 0 To UBound(words)
        If words(i).Length > 0 AndAlso (i = 0 OrElse InStr(" a an the of and ", " " & words(i) & " ") = 0) Then
            words(i) = UCase(Left(words(i), 1)) & Mid(words(i), 2)
        End If
    Next
    Return Join(words, " ")
End Function

Function IsPalindrome(ByVal s As String) As Boolean
    Dim letters As String = ""
    For Each c As Char In s.ToLower().ToCharArray()
        If Char.IsLetterOrDigit(c) Then letters &= c
    Next
    Return letters.Length > 0 AndAlso letters = StrReverse(letters)
End Function

Function CountWords(ByVal text As String, ByRef counts() As WordCount) As Integer
    Dim n As Integer = 0
    ReDim counts(0)
    For Each raw As String In text.Split(" "c)
        Dim w As String = raw.ToLower().Replace(",", "").Replace(".", "").Replace("!", "")
        Dim found As Boolean = (w = "")
        For k As Integer = 0 To n - 1
            If counts(k).Word = w Then
                counts(k).Count += 1
                found = True
                Exit For
            End If
        Next
        If Not found Then
            ReDim Preserve counts(n)
            counts(n).Word = w
            counts(n).Count = 1
            n += 1
        End If
    Next
    Return n
End Function

Sub Main()
    Dim packed As String = RunLength("aaabccddddde")
    Debug.Print(packed & " " & Expand(packed) & " " & (Expand(RunLength("xyz")) = "xyz") & " " & Expand("12a"))
    Dim secret As String = Caesar("Hello, World!", 3)
    Debug.Print(secret & " | " & Caesar(secret, -3) & " | " & Caesar("xyz", 29))
    Debug.Print(TitleCase("the lord OF the rings") & " | " & TitleCase("a tale of two cities"))
    Debug.Print(IsPalindrome("A man, a plan, a canal: Panama") & " " & IsPalindrome("Hello") & " " & IsPalindrome("!!"))

    Dim counts() As WordCount
    Dim n As Integer = CountWords("The cat and the hat. The end, the END!", counts)
    Dim line As String = ""
    For i As Integer = 0 To n - 1
        line &= counts(i).Word & "=" & counts(i).Count & " "
    Next
    Debug.Print(n & ": " & line.TrimEnd())

    Debug.Print("[" & LSet("abc", 5) & "][" & RSet("abc", 5) & "][" & LSet("abcdef", 3) & "][" & RSet("abcdef", 3) & "]")
    Dim code As String = "2024-XX-15"
    Mid(code, 6, 2) = "03"
    Dim stamp As String = "hh:mm"
    Mid(stamp, 1) = "0930"
    Debug.Print(code & " " & stamp & " " & Len(stamp))

    Dim files() As String = {"report.txt", "Report.TXT", "data1.csv", "data12.csv", "notes", "a.b.c"}
    Dim hits As String = ""
    For Each f As String In files
        If f Like "*.txt" Then hits &= "t"
        If f Like "data#.csv" Then hits &= "1"
        If f Like "data*.csv" Then hits &= "*"
        If f Like "[!a-m]*" Then hits &= "n"
        If f Like "?.?.?" Then hits &= "3"
        hits &= "|"
    Next
    Debug.Print(hits)

    Dim s As String = "one,two,,three"
    Debug.Print(InStrRev(s, ",") & " " & s.LastIndexOf(",") & " " & InStr(3, s, "o") & " " & s.IndexOf("o", 2) & " " & UBound(Split(s, ",", 2)) & " " & Split(s, ",", 2)(1))
    Debug.Print(Replace(s, ",", ";", 5) & " " & Replace(s, ",", "", 1, 1) & " " & s.Replace(",,", ",-,") & " " & StrComp("Abc", "abc", vbTextCompare) & StrComp("Abc", "abc"))
    Debug.Print(String.Format("|{0,-6}|{1,5}|{2:0.0}|", "ab", 42, 3.14159) & " " & "x".PadLeft(3, "."c) & " " & UCase(Trim("  mixed Case  ")) & " " & "a-b-c".Split("-"c).Length)
End Sub
' expect: 3ab2c5de aaabccddddde True aaaaaaaaaaaa
' expect: Khoor, Zruog! | Hello, World! | abc
' expect: The Lord of the Rings | A Tale of Two Cities
' expect: True False False
' expect: 5: the=4 cat=1 and=1 hat=1 end=2
' expect: [abc  ][  abc][abc][abc]
' expect: 2024-03-15 0930m 5
' expect: tn|n|1*|*|n|3|
' expect: 9 8 7 6 1 two,,three
' expect: two;;three onetwo,,three one,two,-,three 0-1
' expect: |ab    |   42|3.1| ..x MIXED CASE 3
