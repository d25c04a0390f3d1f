'#Language "OVB.NET"
' Text tools: a CSV field splitter over Chars with doubled quotes, a word wrapper, Like patterns, and the
' classic string routines beside String methods and .NET number formats.
Function ParseCsv(ByVal line As String) As String()
    Dim fields() As String
    ReDim fields(0)
    Dim n As Integer = 0
    Dim cur As String = ""
    Dim quoted As Boolean = False
    Dim i As Integer = 0
    While i < line.Length
        Dim c As Char = line.Chars(i)
        If quoted Then
            If c = """"c Then
                If i + 1 < line.Length AndAlso line.Chars(i + 1) = """"c Then
                    cur &= """"
                    i += 1
                Else
                    quoted = False
                End If
            Else
                cur &= c
            End If
        ElseIf c = ","c Then
            fields(n) = cur
            n += 1
            ReDim Preserve fields(n)
            cur = ""
        ElseIf c = """"c Then
            quoted = True
        Else
            cur &= c
        End If
        i += 1
    End While
    fields(n) = cur
    Return fields
End Function

Function Wrap(ByVal text As String, ByVal width As Integer) As String
    Dim words() As String = Split(text, " ")
    Dim out As String = ""
    Dim lineLen As Integer = 0
    For Each w As String In words
        If w = "" Then
        ElseIf lineLen > 0 AndAlso lineLen + 1 + Len(w) > width Then
            out &= "/"
            out &= w
            lineLen = Len(w)
        Else
            If lineLen > 0 Then
                out &= " "
                lineLen += 1
            End If
            out &= w
            lineLen += Len(w)
        End If
    Next
    Return out
End Function

Sub Main
    Dim f() As String = ParseCsv("1,""Smith, John"",""said """"hi"""""",,end")
    Debug.Print(UBound(f) & " " & Join(f, "|"))
    Debug.Print(Wrap("the  quick brown fox jumps over the lazy dog", 10))
    Dim names() As String = {"apple", "banana", "cherry", "avocado", "blueberry"}
    Debug.Print(Join(names, ",").Replace("a", "A"))
    Dim pattern As Integer = 0
    For Each nm As String In names
        If nm Like "[ab]*[oy]" Then pattern += 1
    Next
    Debug.Print(pattern & " " & InStrRev("a.b.c", ".") & " " & Replace("aaa", "a", "bb", 2, 1) & " " & StrComp("a", "B", vbTextCompare) & " " & Format(1234.5, "N1") & " " & Format(0.5, "P0") & " " & Format(42, "00000"))
    Dim sb As String = ""
    For i As Integer = 1 To 5
        sb &= (i * i).ToString().PadLeft(3)
    Next
    Debug.Print("[" & sb & "] " & Len(Space(2)) & " " & StrDup(3, "ab") & " " & LCase("MiXeD") & " " & Trim("  x  ") & "|")
End Sub
' expect: 4 1|Smith, John|said "hi"||end
' expect: the quick/brown fox/jumps over/the lazy/dog
' expect: Apple,bAnAnA,cherry,AvocAdo,blueberry
' expect: 2 4 bba -1 1,234.5 50 % 00042
' expect: [  1  4  9 16 25] 2 aaa mixed x|
