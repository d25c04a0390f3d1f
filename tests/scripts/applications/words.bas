Option Compare Text
Option Explicit
' Text under Option Compare Text: Select Case ranges of words, comparisons and Like; words counted and
' capitalised, fixed-length strings, LSet and RSet, the Mid statement, the $ forms and text formats.

Function Classify(ByVal word As String) As String
    Select Case word
        Case "apple" To "cherry": Classify = "a-c"
        Case Is < "m": Classify = "<m"
        Case "zebra", "ZOO": Classify = "z"
        Case Else: Classify = "other"
    End Select
End Function

Function CountWords(ByVal text As String) As Long
    Dim parts() As String, i As Long
    text = Trim(Replace(Replace(text, vbTab, " "), vbCrLf, " "))
    Do While InStr(text, "  ") > 0
        text = Replace(text, "  ", " ")
    Loop
    If text = "" Then Exit Function
    parts = Split(text, " ")
    CountWords = UBound(parts) - LBound(parts) + 1
End Function

Function Capitalize(ByVal s As String) As String
    Dim i As Long, prev As String, ch As String
    prev = " "
    For i = 1 To Len(s)
        ch = Mid(s, i, 1)
        If prev = " " Then Mid(s, i, 1) = UCase(ch)
        prev = ch
    Next
    Capitalize = s
End Function

Sub Main
    Debug.Print Classify("BANANA"); " "; Classify("Kiwi"); " "; Classify("zoo"); " "; Classify("pear")
    Debug.Print "ABC" = "abc"; "abc" < "ABD"; StrComp("a", "A"); "HELLO" Like "h*o"; InStr("Hello", "LL")
    Debug.Print CountWords("  the quick" & vbTab & "brown  " & vbCrLf & "fox  "); CountWords("   ")
    Debug.Print Capitalize("the quick brown fox")
    Dim fixed As String * 6
    fixed = "ab"
    Debug.Print "[" & fixed & "]"; Len(fixed)
    fixed = "abcdefgh"
    Debug.Print "[" & fixed & "]"
    Dim l As String, r As String
    l = "1234567": r = "1234567"
    LSet l = "ab"
    RSet r = "ab"
    Debug.Print "[" & l & "][" & r & "]"
    Dim s As String
    s = "hello world"
    Mid(s, 7) = "WORLD!!!"
    Debug.Print s
    Mid(s, 1, 2) = "JJJJ"
    Debug.Print s
    Debug.Print StrConv("hello WORLD", vbUpperCase); " "; StrConv("ABC", vbLowerCase)
    Debug.Print Left$("abc", 2); Right$("abc", 2); Mid$("abc", 2); LCase$("X"); Chr$(65); String$(2, "z"); Space$(1); Trim$(" t ")
    Debug.Print Len(""); Len(CStr(123)); Len(12345); LenB("ab")
    Debug.Print InStrRev("abcabc", "bc"); InStrRev("abc", ""); InStrRev("abc", "", 2)
    Debug.Print Asc("a") - Asc("A"); AscW(ChrW(&H263A)); Hex(AscW(ChrW(&HFFFF)))
    Debug.Print "x" & Format("12345", "@@@-@@") & "x"; " "; Format("ab", "@@@@"); "|"; Format("ab", "!@@@@"); "|"
End Sub

' expect: a-c <m z other
' expect: TrueTrue 0True 0
' expect:  4 0
' expect: The Quick Brown Fox
' expect: [ab    ] 6
' expect: [abcdef]
' expect: [ab     ][     ab]
' expect: hello WORLD
' expect: JJllo WORLD
' expect: HELLO WORLD abc
' expect: abbcbcxAzz t
' expect:  0 3 5 4
' expect:  5 3 2
' expect:  32 9786FFFFFFFF
' expect: x123-45x   ab|ab  |
