'#Language "OVB-COM"
'#Uses "csv_fields.bas"
' String routines a macro library carries: a template filler with formatted placeholders, a CSV field splitter with
' quoted fields, edit distance, a phonetic key, word wrapping, masking with the Mid statement, code checks with Like,
' and ordering words with StrComp in both compare modes.
Option Explicit

Function Fill(ByVal template As String, ByVal values As Object) As String
    Dim out As String, i As Long, close_ As Long, field As String, fmt As String, colon As Long
    i = 1
    Do While i <= Len(template)
        If Mid$(template, i, 2) = "{{" Then
            out = out & "{"
            i = i + 2
        ElseIf Mid$(template, i, 1) = "{" Then
            close_ = InStr(i, template, "}")
            If close_ = 0 Then Err.Raise vbObjectError + 1200, "Fill", "unclosed field at" & Str$(i)
            field = Mid$(template, i + 1, close_ - i - 1)
            colon = InStr(field, ":")
            fmt = ""
            If colon > 0 Then
                fmt = Mid$(field, colon + 1)
                field = Left$(field, colon - 1)
            End If
            If Not values.Exists(field) Then Err.Raise vbObjectError + 1201, "Fill", "no value for " & field
            If fmt = "" Then out = out & values(field) Else out = out & Format(values(field), fmt)
            i = close_ + 1
        Else
            out = out & Mid$(template, i, 1)
            i = i + 1
        End If
    Loop
    Fill = out
End Function

Function Distance(ByVal a As String, ByVal b As String) As Long
    Dim d() As Long, i As Long, j As Long, cost As Long, best As Long
    ReDim d(0 To Len(a), 0 To Len(b))
    For i = 0 To Len(a)
        d(i, 0) = i
    Next
    For j = 0 To Len(b)
        d(0, j) = j
    Next
    For i = 1 To Len(a)
        For j = 1 To Len(b)
            cost = IIf(Mid$(a, i, 1) = Mid$(b, j, 1), 0, 1)
            best = d(i - 1, j) + 1
            If d(i, j - 1) + 1 < best Then best = d(i, j - 1) + 1
            If d(i - 1, j - 1) + cost < best Then best = d(i - 1, j - 1) + cost
            d(i, j) = best
        Next
    Next
    Distance = d(Len(a), Len(b))
End Function

Function Soundex(ByVal word As String) As String
    Dim i As Long, code As String, last As String, key As String, c As String
    word = UCase$(word)
    If Len(word) = 0 Then Exit Function
    key = Left$(word, 1)
    last = SoundCode(key)
    For i = 2 To Len(word)
        c = Mid$(word, i, 1)
        code = SoundCode(c)
        If code <> "" And code <> last Then key = key & code
        If c <> "H" And c <> "W" Then last = code
        If Len(key) = 4 Then Exit For
    Next
    Soundex = Left$(key & "000", 4)
End Function

Private Function SoundCode(ByVal c As String) As String
    Select Case c
        Case "B", "F", "P", "V": SoundCode = "1"
        Case "C", "G", "J", "K", "Q", "S", "X", "Z": SoundCode = "2"
        Case "D", "T": SoundCode = "3"
        Case "L": SoundCode = "4"
        Case "M", "N": SoundCode = "5"
        Case "R": SoundCode = "6"
    End Select
End Function

Function Wrap(ByVal text As String, ByVal width As Long) As String
    Dim out As String, cut As Long
    Do While Len(text) > width
        cut = InStrRev(text, " ", width + 1)
        If cut = 0 Then cut = width + 1
        out = out & RTrim$(Left$(text, cut - 1)) & "|"
        text = LTrim$(Mid$(text, cut))
    Loop
    Wrap = out & text
End Function

Function Mask(ByVal card As String) As String
    Dim digits As String
    digits = Replace(card, " ", "")
    If Len(digits) > 4 Then Mid(digits, 1, Len(digits) - 4) = String$(Len(digits) - 4, "*")
    Mask = digits
End Function

Function Ordered(ByVal words As Variant, ByVal mode As Long) As String
    Dim i As Long, j As Long, t As Variant
    For i = LBound(words) To UBound(words) - 1
        For j = i + 1 To UBound(words)
            If StrComp(words(j), words(i), mode) < 0 Then
                t = words(i): words(i) = words(j): words(j) = t
            End If
        Next
    Next
    Ordered = Join(words, ",")
End Function

Sub Main
    Dim values As Object, f As Variant, code As Variant, line As String, s As String
    Set values = CreateObject("Scripting.Dictionary")
    values("name") = "Ms Okafor"
    values("amount") = 1234.5
    values("when") = DateSerial(2024, 3, 5)
    values("share") = 0.256
    Debug.Print Fill("Dear {name}, {amount:#,##0.00} is due {when:dddd d mmm yyyy} ({share:0.0%}) {{ref}", values)
    Debug.Print Fill("{name:>}|{amount:#,##0.000}|{name:@@@@@@@@@@@@}|", values)
    On Error Resume Next
    s = Fill("{missing}", values)
    Debug.Print Err.Description & " / " & Err.Source
    Err.Clear
    s = Fill("x {name", values)
    Debug.Print Err.Description
    On Error GoTo 0

    f = SplitCsv("plain,""with, comma"",""say """"hi"""""",,last")
    Debug.Print UBound(f) + 1 & " [" & Join(f, "][") & "]"
    f = SplitCsv("")
    Debug.Print UBound(f) + 1 & " [" & f(0) & "]"

    Debug.Print Distance("kitten", "sitting") & " " & Distance("", "abc") & " " & Distance("flaw", "lawn") & " " & Distance("same", "same")
    Debug.Print Soundex("Robert") & " " & Soundex("Rupert") & " " & Soundex("Ashcraft") & " " & Soundex("Tymczak") & " " & Soundex("Lee")
    Debug.Print Wrap("the quick brown fox jumps over the lazy dog", 10)
    Debug.Print Wrap("abcdefghijklmnop qr", 6)
    Debug.Print Mask("4111 1111 1111 1234") & " " & Mask("123")

    line = ""
    For Each code In Array("AB12-x", "ab12-x", "AB1-x", "ZZ99-", "Q[12-", "9A12-y")
        line = line & IIf(code Like "[A-Z][A-Z]##-*", "1", "0")
    Next
    Debug.Print line & " " & ("a]b" Like "a]?") & " " & ("x-y" Like "x[-]y") & " " & ("abc" Like "*[!a-b]") & " " & ("" Like "*")

    Debug.Print Ordered(Array("pear", "Apple", "apple", "Banana", "cherry"), vbBinaryCompare)
    Debug.Print Ordered(Array("pear", "Apple", "banana", "Cherry"), vbTextCompare)
    Debug.Print StrComp("abc", "ABC") & StrComp("abc", "ABC", vbTextCompare) & StrComp("ab", "abc", vbTextCompare) & " " & IsNull(StrComp(Null, "a"))

    s = "one two one three one"
    Debug.Print Replace(s, "one", "1") & " | " & Replace(s, "one", "1", 5) & " | " & Replace(s, "one", "1", 1, 2) & " | " & Replace(s, "one", "", 1, 0)
    Debug.Print InStr(s, "one") & " " & InStr(2, s, "one") & " " & InStrRev(s, "one") & " " & InStrRev(s, "one", 18) & " " & InStr(s, "four")
    Debug.Print UBound(Split(s)) & " " & Split(s, " ", 3)(2) & " " & UBound(Split(s, "one")) & "[" & Split(s, "one")(1) & "]"
End Sub
' expect: Dear Ms Okafor, 1,234.50 is due Tuesday 5 Mar 2024 (25.6%) {ref}
' expect: MS OKAFOR|1,234.500|   Ms Okafor|
' expect: no value for missing / Fill
' expect: unclosed field at 3
' expect: 5 [plain][with, comma][say "hi"][][last]
' expect: 1 []
' expect: 3 3 2 0
' expect: R163 R163 A261 T522 L000
' expect: the quick|brown fox|jumps over|the lazy|dog
' expect: abcdef|ghijkl|mnop|qr
' expect: ************1234 123
' expect: 100100 True True True True
' expect: Apple,Banana,apple,cherry,pear
' expect: Apple,banana,Cherry,pear
' expect: 10-1 True
' expect: 1 two 1 three 1 | two 1 three 1 | 1 two 1 three one | one two one three one
' expect: 1 9 19 9 0
' expect: 4 one three one 3[ two ]
