'#Language "OVB-COM"
' Mid, Left and comparisons read a String or a Variant where it lies; "c = Mid$(s, i, 1)" copies over what c holds
' when the lengths agree; "If a = x Or b = y" tests the second comparison with the first one's verdict; and
' "v = v & ..." grows a Variant's string once for all of its pieces.
Function Cut(s As String, start As Long, length As Long) As String
    On Error Resume Next
    Cut = "error"
    Cut = Mid$(s, start, length)
    If Err.Number <> 0 Then Cut = Cut & " " & Err.Number
End Function

Function CutVariant(v, start As Long) As String
    On Error Resume Next
    Dim piece
    piece = "error"
    piece = Mid(v, start, 2)
    CutVariant = TypeName(piece) & ":" & piece
    If Err.Number <> 0 Then CutVariant = CutVariant & " " & Err.Number
End Function

' Each character, stored over the one before and compared: vowels and digits.
Function Tally(s As String) As String
    Dim c As String, i As Long, vowels As Long, digits As Long, small As Long
    For i = 1 To Len(s)
        c = Mid$(s, i, 1)
        If c = "a" Or c = "e" Or c = "o" Then vowels = vowels + 1
        If c >= "0" And c <= "9" Then digits = digits + 1
        If c < "a" Then small = small + 1
    Next
    Tally = vowels & " " & digits & " " & small & " [" & c & "]"
End Function

Function TallyVariants(s) As String
    Dim c, i, vowels, digits
    For i = 1 To Len(s)
        c = Mid(s, i, 1)
        If c = "a" Or c = "e" Or c = "o" Then vowels = vowels + 1
        If c >= "0" And c <= "9" Then digits = digits + 1
    Next
    TallyVariants = vowels & " " & digits & " [" & c & "]"
End Function

Function Verdicts(v, c As String) As String
    If v = "a" Or c = "x" Then Verdicts = "or " Else Verdicts = "-- "
    If v = "a" And c = "x" Then Verdicts = Verdicts & "and" Else Verdicts = Verdicts & "---"
End Function

' One character on either side of "=" or "<>", against texts of none, one and two characters.
Function Characters(s As String, v) As String
    Dim verdicts As String
    If s = "a" Then verdicts = "=" Else verdicts = "-"
    If "a" <> s Then verdicts = verdicts & "<>" Else verdicts = verdicts & "--"
    If v = "a" Or s <> "b" Then verdicts = verdicts & " or" Else verdicts = verdicts & " --"
    If v <> "a" And "b" = v Then verdicts = verdicts & " and" Else verdicts = verdicts & " ---"
    If Left$(s, 1) = "a" Then verdicts = verdicts & " left" Else verdicts = verdicts & " ----"
    Characters = verdicts & " " & (s = "a") & " " & (v <> "b")
End Function

' Appends to a Variant, and to an element, each piece after the other, and the text itself among the pieces.
Function Appended(count As Long) As String
    Dim v, list(1) As String, i As Long
    v = "<"
    For i = 1 To count
        v = v & "i" & CStr(i) & Chr$(97 + i Mod 26) & ""
        list(1) = list(1) & CStr(i) & ","
    Next
    v = v & "|" & v
    Appended = v & " " & list(1)
End Function

Sub Replace1(ByRef target As String, source As String)
    target = Mid$(source, 2, 1)
End Sub

Sub Main
    Dim s As String, c As String, v, w, i As Long
    s = "abcdef"
    Debug.Print Cut(s, 2, 3) & "|" & Cut(s, 6, 5) & "|" & Cut(s, 7, 1) & "|" & Cut(s, 99, 0) & "|" & Cut(s, 1, 0) ' expect: bcd|f|||
    Debug.Print Cut(s, 0, 1) & "|" & Cut(s, 2, -1) & "|" & Cut("", 1, 1) & "|" & Cut("", 3, 0) ' expect: error 10619|error 10620||
    Debug.Print Left$(s, 0) & "|" & Left$(s, 2) & "|" & Left$(s, 9) ' expect: |ab|abcdef

    ' A Variant that holds a string, one that refers to a String, Null, Empty and a number.
    v = "abc"
    Debug.Print CutVariant(v, 2) & " " & CutVariant(v, 4) & " " & CutVariant(s, 5) ' expect: String:bc String: String:ef
    Debug.Print CutVariant(Null, 1) & " " & CutVariant(Empty, 1) & " " & CutVariant(12345, 3) ' expect: Null: String: String:34
    Debug.Print CutVariant(v, 0) ' expect: String:error 10619

    Debug.Print Characters("a", "b") ' expect: =-- or and left True False
    Debug.Print Characters("ab", "a") ' expect: -<> or --- left False True
    Debug.Print Characters("", Null) ' expect: -<> or --- ---- False
    Debug.Print Characters("b", Empty) ' expect: -<> -- --- ---- False True
    Debug.Print Appended(3) ' expect: <i1bi2ci3d|<i1bi2ci3d 1,2,3,
    Debug.Print Appended(0) ' expect: <|< 
    Debug.Print CStr(Len(Appended(300))) ' expect: 3880
    Debug.Print Tally("one 2 three 45 fo") ' expect: 5 3 7 [o]
    Debug.Print Tally("") ' expect: 0 0 0 []
    Debug.Print TallyVariants("one 2 three 45 fo") ' expect: 5 3 [o]

    ' Null in a comparison: Null Or True is True; Null Or False, and Null And anything, are Null, and not taken.
    Debug.Print Verdicts("a", "x") & " " & Verdicts("a", "y") & " " & Verdicts("b", "x") ' expect: or and or --- or ---
    Debug.Print Verdicts(Null, "x") & " " & Verdicts(Null, "y") ' expect: or --- -- ---
    Debug.Print Verdicts(Empty, "y") & " " & Verdicts("", "y") ' expect: -- --- -- ---
    w = "a"
    Debug.Print Verdicts(w, "y") ' expect: or ---

    ' Storing one piece: over a string as long, over a longer or shorter one, over nothing, into a Variant that
    ' holds a number, through a reference, and from the string itself.
    c = "xyz"
    For i = 1 To 3
        c = Mid$(s, i, 3)
    Next
    Debug.Print c ' expect: cde
    c = Mid$(s, 2, 1)
    Debug.Print c ' expect: b
    c = Mid$(s, 2, 4)
    Debug.Print c ' expect: bcde
    c = Mid$(s, 9, 1)
    Debug.Print "[" & c & "]" ' expect: []
    c = Mid$(s, 1, 1)
    Debug.Print c ' expect: a
    v = 42
    v = Mid$(s, 3, 1)
    Debug.Print TypeName(v) & ":" & v ' expect: String:c
    v = Mid$(s, 4, 1)
    Debug.Print v ' expect: d
    Replace1 c, s
    Debug.Print c ' expect: b
    c = "abcd"
    c = Mid$(c, 1, 4)
    Debug.Print c ' expect: abcd
    c = Mid$(c, 2, 2)
    Debug.Print c ' expect: bc
    c = Right$(c, 2)
    Debug.Print c & " " & s ' expect: bc abcdef
    ' Elements: one that holds nothing, one that is overwritten, and one that is replaced.
    Dim names(2) As String
    names(1) = "xy"
    names(2) = "xyz"
    For i = 0 To 2
        names(i) = Mid$(s, i + 2, 2)
    Next
    Debug.Print names(0) & "|" & names(1) & "|" & names(2) ' expect: bc|cd|de
End Sub
