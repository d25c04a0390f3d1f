'#Language "OVB-COM"
' A JSON reader and writer as a macro library would have one: objects become dictionaries, lists Variant arrays,
' scalars Variants; the writer prints compact and indented forms, and a path walker reads values back.
Option Explicit
Private src As String
Private at As Long

Private Sub SkipBlanks()
    Do While at <= Len(src)
        Select Case Mid$(src, at, 1)
            Case " ", vbTab, vbCr, vbLf: at = at + 1
            Case Else: Exit Do
        End Select
    Loop
End Sub

Private Sub Fail(ByVal what As String)
    Err.Raise vbObjectError + 800, "Json", what & " at" & Str$(at)
End Sub

Private Function ReadString() As String
    Dim c As String, out As String
    at = at + 1
    Do
        If at > Len(src) Then Fail "unterminated string"
        c = Mid$(src, at, 1)
        at = at + 1
        If c = """" Then Exit Do
        If c = "\" Then
            c = Mid$(src, at, 1)
            at = at + 1
            Select Case c
                Case "n": c = vbLf
                Case "t": c = vbTab
                Case "u"
                    c = ChrW$(CLng("&H" & Mid$(src, at, 4)))
                    at = at + 4
            End Select
        End If
        out = out & c
    Loop
    ReadString = out
End Function

Private Sub ReadValue(ByRef v As Variant)
    Dim c As String, start As Long, d As Object, key As String, items() As Variant, n As Long, item As Variant
    SkipBlanks
    c = Mid$(src, at, 1)
    Select Case c
        Case "{"
            Set d = CreateObject("Scripting.Dictionary")
            at = at + 1
            SkipBlanks
            If Mid$(src, at, 1) = "}" Then
                at = at + 1
            Else
                Do
                    SkipBlanks
                    If Mid$(src, at, 1) <> """" Then Fail "key expected"
                    key = ReadString()
                    SkipBlanks
                    If Mid$(src, at, 1) <> ":" Then Fail "colon expected"
                    at = at + 1
                    ReadValue item
                    If d.Exists(key) Then d.Remove key
                    d.Add key, item
                    SkipBlanks
                    c = Mid$(src, at, 1)
                    at = at + 1
                    If c = "}" Then Exit Do
                    If c <> "," Then Fail "comma expected"
                Loop
            End If
            Set v = d
        Case "["
            at = at + 1
            n = 0
            SkipBlanks
            If Mid$(src, at, 1) = "]" Then
                at = at + 1
                v = Array()
            Else
                Do
                    ReadValue item
                    ReDim Preserve items(n)
                    If IsObject(item) Then Set items(n) = item Else items(n) = item
                    n = n + 1
                    SkipBlanks
                    c = Mid$(src, at, 1)
                    at = at + 1
                    If c = "]" Then Exit Do
                    If c <> "," Then Fail "comma expected"
                Loop
                v = items
            End If
        Case """"
            v = ReadString()
        Case Else
            start = at
            Do While at <= Len(src) And InStr(",]} " & vbLf, Mid$(src, at, 1)) = 0
                at = at + 1
            Loop
            c = Mid$(src, start, at - start)
            Select Case c
                Case "true": v = True
                Case "false": v = False
                Case "null": v = Null
                Case Else
                    If Not IsNumeric(c) Or c = "" Then at = start: Fail "bad value '" & c & "'"
                    If InStr(c, ".") > 0 Or InStr(LCase$(c), "e") > 0 Then v = CDbl(Val(c)) Else v = CLng(c)
            End Select
    End Select
End Sub

Function ParseJson(ByVal text As String) As Variant
    Dim r As Variant
    src = text
    at = 1
    ReadValue r
    If IsObject(r) Then Set ParseJson = r Else ParseJson = r
    SkipBlanks
    If at <= Len(src) Then Fail "text after the value"
End Function

Function Quote(ByVal s As String) As String
    Dim i As Long, c As String, out As String
    For i = 1 To Len(s)
        c = Mid$(s, i, 1)
        Select Case AscW(c)
            Case 34: out = out & "\"""
            Case 92: out = out & "\\"
            Case 10: out = out & "\n"
            Case 9: out = out & "\t"
            Case Is < 32, Is > 126: out = out & "\u" & Right$("000" & LCase$(Hex$(AscW(c))), 4)
            Case Else: out = out & c
        End Select
    Next
    Quote = """" & out & """"
End Function

Function ToJson(ByVal v As Variant, Optional ByVal indent As Long = -1, Optional ByVal depth As Long = 0) As String
    Dim parts() As String, k As Variant, i As Long, n As Long, sep As String, pad As String, inner As String
    If indent >= 0 Then
        sep = vbLf
        pad = Space$(indent * depth)
        inner = Space$(indent * (depth + 1))
    End If
    If IsObject(v) Then
        If v.Count = 0 Then ToJson = "{}": Exit Function
        ReDim parts(v.Count - 1)
        For Each k In v.Keys
            parts(n) = inner & Quote(k) & IIf(indent >= 0, ": ", ":") & ToJson(v(k), indent, depth + 1)
            n = n + 1
        Next
        ToJson = "{" & sep & Join(parts, "," & sep) & sep & pad & "}"
    ElseIf IsArray(v) Then
        If UBound(v) < LBound(v) Then ToJson = "[]": Exit Function
        ReDim parts(UBound(v) - LBound(v))
        For i = LBound(v) To UBound(v)
            parts(i - LBound(v)) = inner & ToJson(v(i), indent, depth + 1)
        Next
        ToJson = "[" & sep & Join(parts, "," & sep) & sep & pad & "]"
    Else
        Select Case VarType(v)
            Case vbNull: ToJson = "null"
            Case vbBoolean: ToJson = IIf(v, "true", "false")
            Case vbString: ToJson = Quote(v)
            Case vbDouble, vbSingle: ToJson = Replace(CStr(v), ",", ".")
            Case Else: ToJson = CStr(v)
        End Select
    End If
End Function

Function Walk(ByVal doc As Variant, ByVal path As String) As Variant
    Dim steps() As String, i As Long, cur As Variant, s As String
    If IsObject(doc) Then Set cur = doc Else cur = doc
    steps = Split(path, ".")
    For i = 0 To UBound(steps)
        s = steps(i)
        If IsNumeric(s) Then
            If IsObject(cur(CLng(s))) Then Set cur = cur(CLng(s)) Else cur = cur(CLng(s))
        Else
            If IsObject(cur(s)) Then Set cur = cur(s) Else cur = cur(s)
        End If
    Next
    If IsObject(cur) Then Set Walk = cur Else Walk = cur
End Function

Sub PrintLines(ByVal text As String)
    Dim line As Variant
    For Each line In Split(text, vbLf)
        Debug.Print line
    Next
End Sub

Sub Check(ByVal text As String)
    Dim v As Variant
    On Error GoTo Bad
    v = Empty
    If IsObject(ParseJson(text)) Then Set v = ParseJson(text) Else v = ParseJson(text)
    Debug.Print ToJson(v)
    Exit Sub
Bad:
    Debug.Print "bad: " & Err.Description
End Sub

Sub Main
    Dim doc As Variant, text As String
    text = "{ ""name"": ""Ann \""Lee\"""", ""age"": 31, ""tags"": [""a"", ""b\tc""], ""ok"": true," & _
           " ""spouse"": null, ""ratio"": 0.75, ""home"": {""city"": ""Z\u00fcrich"", ""zip"": [80, 1e3]}, ""none"": []}"
    Set doc = ParseJson(text)
    Debug.Print doc.Count & " " & TypeName(doc("age")) & " " & TypeName(doc("ratio")) & " " & TypeName(doc("tags")) & _
                " " & IsNull(doc("spouse")) & " " & TypeName(doc("home")("zip")(1))
    Debug.Print ToJson(doc)
    Debug.Print Walk(doc, "home.city") & " " & Len(Walk(doc, "home.city")) & " " & Walk(doc, "tags.1") & "|" & _
                Walk(doc, "home.zip.0") + Walk(doc, "home.zip.1")
    doc("age") = doc("age") + 1
    doc("home").Remove "zip"
    doc.Add "list", Array(1, Array(2, 3), Walk(doc, "home"))
    Debug.Print ToJson(doc("list"))
    PrintLines ToJson(Walk(doc, "home"), 2)
    PrintLines ToJson(Array(True, Null, "x"), 1)
    Check "[1, 2,, 3]"
    Check "{""a"" 1}"
    Check "[""open"
    Check "  [ ]  "
    Check "{""k"": [{}, {""z"": -2.5}]} x"
    Check "-12"
End Sub
' expect: 8 Long Double Variant() True Double
' expect: {"name":"Ann \"Lee\"","age":31,"tags":["a","b\tc"],"ok":true,"spouse":null,"ratio":0.75,"home":{"city":"Z\u00fcrich","zip":[80,1000]},"none":[]}
' expect: Zürich 6 b	c|1080
' expect: [1,[2,3],{"city":"Z\u00fcrich"}]
' expect: {
' expect:   "city": "Z\u00fcrich"
' expect: }
' expect: [
' expect:  true,
' expect:  null,
' expect:  "x"
' expect: ]
' expect: bad: bad value '' at 7
' expect: bad: colon expected at 6
' expect: bad: unterminated string at 7
' expect: []
' expect: bad: text after the value at 26
' expect: -12
