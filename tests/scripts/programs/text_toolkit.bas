'#Language "OVB-COM"
'#Uses "csv_fields.bas"
' A small text toolkit: a CSV reader with quoted fields, word wrapping, a template filler, slugs, padded columns,
' a character histogram, and the string routines at their edges.
Option Explicit

Function WordWrap(ByVal text As String, ByVal width As Integer) As String
    Dim w As Variant, cur As String, result As String
    For Each w In Split(text)
        If Len(cur) = 0 Then
            cur = w
        ElseIf Len(cur) + 1 + Len(w) <= width Then
            cur = cur & " " & w
        Else
            result = result & cur & "|"
            cur = w
        End If
    Next
    WordWrap = result & cur
End Function

Function FillTemplate(ByVal tpl As String, ParamArray pairs() As Variant) As String
    Dim i As Integer, p As Long, q As Long, key As String, found As Boolean
    p = InStr(tpl, "{")
    Do While p > 0
        q = InStr(p + 1, tpl, "}")
        If q = 0 Then Exit Do
        key = Mid$(tpl, p + 1, q - p - 1)
        found = False
        For i = LBound(pairs) To UBound(pairs) - 1 Step 2
            If StrComp(pairs(i), key, vbTextCompare) = 0 Then
                tpl = Left$(tpl, p - 1) & pairs(i + 1) & Mid$(tpl, q + 1)
                q = p + Len(CStr(pairs(i + 1))) - 1
                found = True
                Exit For
            End If
        Next
        If Not found Then Mid$(tpl, p, 1) = "<": Mid$(tpl, q, 1) = ">"
        p = InStr(q + 1, tpl, "{")
    Loop
    FillTemplate = tpl
End Function

Function Slug(ByVal s As String) As String
    Dim i As Long, c As String, out As String
    s = LCase$(Trim$(s))
    For i = 1 To Len(s)
        c = Mid$(s, i, 1)
        If c Like "[a-z0-9]" Then
            out = out & c
        ElseIf Right$(out, 1) <> "-" Then
            out = out & "-"
        End If
    Next
    Do While Left$(out, 1) = "-"
        out = Mid$(out, 2)
    Loop
    Do While Right$(out, 1) = "-"
        out = Left$(out, Len(out) - 1)
    Loop
    Slug = out
End Function

Function PadL(ByVal v As Variant, ByVal w As Integer) As String
    PadL = Right$(Space$(w) & v, w)
End Function

Function PadR(ByVal v As Variant, ByVal w As Integer) As String
    PadR = Left$(v & Space$(w), w)
End Function

Sub Main
    Dim f As Variant, i As Integer
    f = SplitCsv("42,""Smith, John"",""He said """"hi"""""",,end")
    Debug.Print UBound(f); " ["; Join(f, "]["); "]"
    f = SplitCsv("")
    Debug.Print UBound(f); " ["; f(0); "]"

    Debug.Print WordWrap("the quick brown fox jumps over the lazy dog", 10)
    Debug.Print WordWrap("a   b", 10)

    Debug.Print FillTemplate("Dear {Name}, you owe {amount} by {DATE}.", "name", "Ann", "AMOUNT", Format(12.5, "0.00"))
    Debug.Print FillTemplate("{a}{b}{a}", "a", "{b}", "b", "x")

    Debug.Print Slug("  Hello, World! -- 2024 Edition  "); " "; Slug("***"); " "; Slug("‹nÔcode ok")

    Dim names As Variant, qty As Variant
    names = Array("apple", "kiwi", "watermelon")
    qty = Array(3, 12, 1250)
    For i = 0 To 2
        Debug.Print "|"; PadR(names(i), 8); "|"; PadL(qty(i), 6); "|"; PadL(Format(qty(i) * 0.35@, "#,##0.00"), 9); "|"
    Next

    Dim counts(0 To 25) As Integer, s As String, c As Integer, hist As String
    s = UCase$("Mississippi river")
    For i = 1 To Len(s)
        c = Asc(Mid$(s, i, 1)) - Asc("A")
        If c >= 0 And c <= 25 Then counts(c) = counts(c) + 1
    Next
    For i = 0 To 25
        If counts(i) > 0 Then hist = hist & Chr$(65 + i) & String$(counts(i), "*") & " "
    Next
    Debug.Print RTrim$(hist)

    Debug.Print InStrRev("a/b/c/d", "/", 5); InStrRev("a/b/c/d", "/", 1); InStrRev("abc", "abcd"); InStrRev("abcabc", "abc", 6); InStrRev("abc", "", 2)
    Debug.Print InStr(2, "banana", "an"); InStr(5, "banana", "an"); InStr(7, "banana", ""); InStr(6, "banana", "")
    Debug.Print Replace("one two one two one", "one", "1", 5); "|"; Replace("one two one two one", "one", "1", 1, 2); "|"; Replace("abc", "b", "", 1, -1)
    Dim parts As Variant
    parts = Split("k=v=w", "=", 2)
    Debug.Print parts(0); " "; parts(1); UBound(Split("a||b", "|")); UBound(Split("abc", ",", 0)); UBound(Split(",", ","))
    parts = Split("  lead and  trail  ")
    Debug.Print UBound(parts); "["; parts(0); "]["; parts(3); "]["; parts(6); "]"
    Dim m As String, trail As String
    m = "abcdef"
    Mid(m, 3) = "XY"
    trail = m
    Mid(m, 5, 1) = "QRS"
    trail = trail & " " & m
    Mid$(m, 6, 9) = "12345"
    Debug.Print trail; " "; m
    Debug.Print StrComp("abc", "abcd"); StrComp("B", "a"); StrComp("B", "a", vbTextCompare); StrComp("", ""); IsNull(StrComp(Null, "a"))
    Debug.Print LCase$("¿…Œ"); "|"; UCase$("‡ÈÓ"); "|"; StrConv("¿bC", vbLowerCase)
    Debug.Print "["; LTrim$("  a b  "); "]["; RTrim$("  a b  "); "]["; Trim$(vbTab & " a "); "]"
    Debug.Print Asc("a"); Asc("abc"); AscW("Ä"); Chr$(97); ChrW$(233) = "È"; Asc(Chr$(200)); Len(Chr$(0))
    Debug.Print Hex$(-32768); " "; Hex$(65535); " "; Hex$(&H7FFF); " "; Oct$(-1); " "; Oct$(64); " "; Hex(CByte(16)); " "; Hex(-2&)
    Debug.Print Val("12,345"); Val(" - 4"); Val("&HFFFF"); Val("&HFFFF&"); Val("1.5D2"); Val(".e3"); Val("3e"); Val("0x1A")
    Debug.Print Str$(3.5); "|"; Str$(-0.5); "|"; Str$(0); "|"; CStr(-0.5)
    Debug.Print "x" Like "[abcx-z]"; "K" Like "[!a-z]"; "a-b" Like "a[-]b"; "10" Like "##"; "1a" Like "##"; "file.txt" Like "*.t?t"; "ab" Like "a*b*"; "[" Like "[[]"
    Debug.Print "HELLO" Like "h*"; "ab*" Like "ab[*]"; "a?" Like "a[?]"; "#1" Like "[#]#"; "" Like "?*"
    Dim zero As Long, minus As Long, bad As String
    minus = -1
    bad = "[c-a]"
    On Error Resume Next
    m = Mid$("abc", zero, 1)
    Debug.Print "mid:"; Err.Number
    Err.Clear
    m = Space$(minus)
    Debug.Print "space:"; Err.Number
    Err.Clear
    m = Replace("abc", "a", "b", 1, minus - 1)
    Debug.Print "replace:"; Err.Number
    Err.Clear
    m = StrConv(m, 3 + zero)
    Debug.Print "strconv:"; Err.Number
    Err.Clear
    Debug.Print "abc" Like bad
    Debug.Print "like:"; Err.Number
End Sub
' expect:  4 [42][Smith, John][He said "hi"][][end]
' expect:  0 []
' expect: the quick|brown fox|jumps over|the lazy|dog
' expect: a   b
' expect: Dear Ann, you owe 12.50 by <DATE>.
' expect: {b}x{b}
' expect: hello-world-2024-edition  n-code-ok
' expect: |apple   |     3|     1.05|
' expect: |kiwi    |    12|     4.20|
' expect: |watermel|  1250|   437.50|
' expect: E* I***** M* P** R** S**** V*
' expect:  4 0 0 4 2
' expect:  2 0 0 1
' expect: two 1 two 1|1 two 1 two one|ac
' expect: k v=w 2-1 1
' expect:  7[][and][]
' expect: abXYef abXYQf abXYQ1
' expect: -1-1 1 0True
' expect: ‡ÈÓ|¿…Œ|‡bc
' expect: [a b  ][  a b][	 a]
' expect:  97 97 8364aTrue 200 1
' expect: FFFF8000 FFFF 7FFF 37777777777 100 10 FFFFFFFE
' expect:  12-4 65535 65535 150 0 3 0
' expect:  3.5|-0.5| 0|-0.5
' expect: TrueTrueTrueTrueFalseTrueTrueTrue
' expect: FalseTrueTrueTrueFalse
' expect: mid: 10619
' expect: space: 10620
' expect: replace: 10620
' expect: strconv: 10620
' expect: like: 10620
