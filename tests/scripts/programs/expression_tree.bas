'#Language "OVB-COM"
'#Uses "xp_num.cls"
'#Uses "xp_var.cls"
'#Uses "xp_bin.cls"
'#Uses "xp_call.cls"
' A small calculator: a tokenizer into records, a recursive-descent parser that builds a tree of node objects, and
' evaluation of the tree against a dictionary of names; errors raised deep in the tree reach the caller intact.
Option Explicit

Enum TokKind
    tkNum = 1
    tkName
    tkOp
    tkOpen
    tkClose
    tkComma
    tkEnd
End Enum

Type Token
    Kind As TokKind
    Text As String
    Num As Double
End Type

Private toks() As Token
Private ntok As Long
Private pos As Long

Private Sub AddTok(ByVal k As TokKind, ByVal t As String)
    ntok = ntok + 1
    ReDim Preserve toks(1 To ntok)
    toks(ntok).Kind = k
    toks(ntok).Text = t
    If k = tkNum Then toks(ntok).Num = Val(t)
End Sub

Sub Tokenize(ByVal src As String)
    Dim i As Long, c As String, j As Long
    ntok = 0
    Erase toks
    i = 1
    Do While i <= Len(src)
        c = Mid$(src, i, 1)
        If c = " " Then
            i = i + 1
        ElseIf c Like "[0-9.]" Then
            j = i
            Do While j <= Len(src) And Mid$(src, j, 1) Like "[0-9.]"
                j = j + 1
            Loop
            AddTok tkNum, Mid$(src, i, j - i)
            i = j
        ElseIf c Like "[A-Za-z_]" Then
            j = i
            Do While j <= Len(src) And Mid$(src, j, 1) Like "[A-Za-z0-9_]"
                j = j + 1
            Loop
            AddTok tkName, Mid$(src, i, j - i)
            i = j
        ElseIf InStr("+-*/^%", c) > 0 Then
            AddTok tkOp, c
            i = i + 1
        ElseIf c = "(" Then
            AddTok tkOpen, c
            i = i + 1
        ElseIf c = ")" Then
            AddTok tkClose, c
            i = i + 1
        ElseIf c = "," Then
            AddTok tkComma, c
            i = i + 1
        Else
            Err.Raise vbObjectError + 700, "Tokenize", "bad character '" & c & "' at" & Str$(i)
        End If
    Loop
    AddTok tkEnd, ""
    pos = 1
End Sub

Private Function Peek() As String
    Peek = toks(pos).Text
End Function

Private Sub Expect(ByVal t As String)
    If toks(pos).Text <> t Then Err.Raise vbObjectError + 704, "Parser", "expected " & t & " at token" & Str$(pos)
    pos = pos + 1
End Sub

Private Function MakeBin(ByVal op As String, ByVal l As Object, ByVal r As Object) As Object
    Dim b As New XpBin
    b.Op = op
    Set b.Lhs = l
    Set b.Rhs = r
    Set MakeBin = b
End Function

Function ParseSum() As Object
    Dim n As Object, op As String
    Set n = ParseTerm()
    Do While toks(pos).Kind = tkOp And (Peek() = "+" Or Peek() = "-")
        op = Peek()
        pos = pos + 1
        Set n = MakeBin(op, n, ParseTerm())
    Loop
    Set ParseSum = n
End Function

Function ParseTerm() As Object
    Dim n As Object, op As String
    Set n = ParsePower()
    Do While toks(pos).Kind = tkOp And InStr("*/%", Peek()) > 0
        op = Peek()
        pos = pos + 1
        Set n = MakeBin(op, n, ParsePower())
    Loop
    Set ParseTerm = n
End Function

Function ParsePower() As Object
    Dim n As Object
    Set n = ParseUnary()
    If Peek() = "^" Then
        pos = pos + 1
        Set n = MakeBin("^", n, ParsePower())
    End If
    Set ParsePower = n
End Function

Function ParseUnary() As Object
    Dim c As XpCall
    If Peek() = "-" Then
        pos = pos + 1
        Set c = New XpCall
        c.Fn = "neg"
        c.AddArg ParseUnary()
        Set ParseUnary = c
    Else
        Set ParseUnary = ParseAtom()
    End If
End Function

Function ParseAtom() As Object
    Dim t As Token, num As XpNum, v As XpVar, c As XpCall
    t = toks(pos)
    pos = pos + 1
    Select Case t.Kind
        Case tkNum
            Set num = New XpNum
            num.Value = t.Num
            Set ParseAtom = num
        Case tkName
            If Peek() = "(" Then
                Set c = New XpCall
                c.Fn = t.Text
                pos = pos + 1
                If Peek() <> ")" Then
                    c.AddArg ParseSum()
                    Do While Peek() = ","
                        pos = pos + 1
                        c.AddArg ParseSum()
                    Loop
                End If
                Expect ")"
                Set ParseAtom = c
            Else
                Set v = New XpVar
                v.Name = t.Text
                Set ParseAtom = v
            End If
        Case tkOpen
            Set ParseAtom = ParseSum()
            Expect ")"
        Case Else
            Err.Raise vbObjectError + 705, "Parser", "unexpected '" & t.Text & "'"
    End Select
End Function

Function Parse(ByVal src As String) As Object
    Tokenize src
    Set Parse = ParseSum()
    If toks(pos).Kind <> tkEnd Then Err.Raise vbObjectError + 706, "Parser", "trailing '" & Peek() & "'"
End Function

Function CountNodes(ByVal n As Object) As Long
    Dim a As Object, total As Long
    total = 1
    Select Case n.Kind
        Case "bin"
            total = total + CountNodes(n.Lhs) + CountNodes(n.Rhs)
        Case "call"
            For Each a In n.Args
                total = total + CountNodes(a)
            Next
    End Select
    CountNodes = total
End Function

Sub Try(ByVal src As String, ByVal vars As Object)
    Dim tree As Object
    On Error GoTo Failed
    Set tree = Parse(src)
    Debug.Print tree.Show() & " = " & tree.Eval(vars) & " [" & CountNodes(tree) & "]"
    Exit Sub
Failed:
    Debug.Print "error " & (Err.Number - vbObjectError) & " from " & Err.Source & ": " & Err.Description
End Sub

Sub Main
    Dim vars As Object
    Set vars = CreateObject("Scripting.Dictionary")
    vars("x") = 3
    vars("rate") = 0.25
    Tokenize "max(1, 2.5)"
    Debug.Print ntok & " " & toks(1).Kind & toks(2).Kind & toks(3).Kind & toks(4).Kind & " " & toks(5).Num
    Try "1 + 2 * 3", vars
    Try "(1 + 2) * 3", vars
    Try "2 ^ 3 ^ 2", vars
    Try "-x ^ 2 + 10", vars
    Try "100 * rate - x / 2", vars
    Try "17 % 5 + max(x, 7, 2) - min(4, x)", vars
    Try "sum(1, 2, 3, sqr(16))", vars
    Try "8 - 3 - 2", vars
    Try "1 / (x - 3)", vars
    Try "y + 1", vars
    Try "2 * (3 + 4", vars
    Try "3 $ 4", vars
    Try "foo(1)", vars
    Try "1 2", vars
    vars("y") = -0.5
    Try "y * 4 + x", vars
End Sub
' expect: 7 2416 2.5
' expect: (1 + (2 * 3)) = 7 [5]
' expect: ((1 + 2) * 3) = 9 [5]
' expect: (2 ^ (3 ^ 2)) = 512 [5]
' expect: ((neg(x) ^ 2) + 10) = 19 [6]
' expect: ((100 * rate) - (x / 2)) = 23.5 [7]
' expect: (((17 % 5) + max(x, 7, 2)) - min(4, x)) = 6 [12]
' expect: sum(1, 2, 3, sqr(16)) = 10 [6]
' expect: ((8 - 3) - 2) = 3 [5]
' expect: error 702 from XpBin: division by zero
' expect: error 701 from XpVar: unknown name y
' expect: error 704 from Parser: expected ) at token 7
' expect: error 700 from Tokenize: bad character '$' at 3
' expect: error 703 from XpCall: unknown function foo
' expect: error 706 from Parser: trailing '2'
' expect: ((y * 4) + x) = 1 [5]
