'#Language "OVB-COM"
' A calculator: a tokenizer class built on Mid and Like, a recursive-descent parser whose errors are raised three
' calls down and turned into messages by one handler, and names looked up in a dictionary.
'#Uses "tokenizer.cls"
Option Explicit
Dim tk As Tokenizer
Dim cur As String, kind As String
Dim vars As Object

Sub Advance()
    cur = tk.NextToken(kind)
End Sub

Function Primary() As Double
    Select Case kind
        Case "num"
            Primary = Val(cur)
            Advance
        Case "id"
            If Not vars.Exists(cur) Then Err.Raise vbObjectError + 1, "calc", "unknown name " & cur
            Primary = vars(cur)
            Advance
        Case "op"
            If cur = "(" Then
                Advance
                Primary = Expr()
                If cur <> ")" Then Err.Raise vbObjectError + 2, "calc", "missing )"
                Advance
            ElseIf cur = "-" Then
                Advance
                Primary = -Primary()
            Else
                Err.Raise vbObjectError + 3, "calc", "unexpected " & cur
            End If
        Case Else
            Err.Raise vbObjectError + 4, "calc", "unexpected end"
    End Select
End Function

Function Term() As Double
    Term = Primary()
    Do While kind = "op" And (cur = "*" Or cur = "/")
        If cur = "*" Then
            Advance
            Term = Term * Primary()
        Else
            Advance
            Term = Term / Primary()
        End If
    Loop
End Function

Function Expr() As Double
    Expr = Term()
    Do While kind = "op" And (cur = "+" Or cur = "-")
        Dim op As String
        op = cur
        Advance
        If op = "+" Then Expr = Expr + Term() Else Expr = Expr - Term()
    Loop
End Function

Function Evaluate(ByVal s As String) As String
    On Error GoTo failed
    tk.Load s
    Advance
    Dim result As Double
    result = Expr()
    If kind <> "end" Then Err.Raise vbObjectError + 5, "calc", "extra " & cur
    Evaluate = s & " = " & Format(result, "0.###")
    Exit Function
failed:
    If Err.Number < 0 Then
        Evaluate = s & " : " & Err.Description
    Else
        Evaluate = s & " : error " & Err.Number
    End If
End Function

Sub Main
    Set tk = New Tokenizer
    Set vars = CreateObject("Scripting.Dictionary")
    vars("rate") = 0.25
    vars("base") = 80
    Dim line As Variant
    For Each line In Array("1 + 2 * 3", "(1 + 2) * 3", "base * rate + 1.5", "-(4 - 10) / 4", "2 * (3", "x + 1", "7 / (2 - 2)", "1 2", "")
        Debug.Print Evaluate(line)
    Next
End Sub
' expect: 1 + 2 * 3 = 7.
' expect: (1 + 2) * 3 = 9.
' expect: base * rate + 1.5 = 21.5
' expect: -(4 - 10) / 4 = 1.5
' expect: 2 * (3 : missing )
' expect: x + 1 : unknown name x
' expect: 7 / (2 - 2) : error 10061
' expect: 1 2 : extra 2
' expect:  : unexpected end
