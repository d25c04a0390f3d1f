'#Language "OVB-COM"
' An order validator with error logging: errors raised two calls below the handler with vbObjectError numbers, a
' source and a description, Resume to a label inside a loop, an error re-raised from a handler with more text,
' handlers at every level of a recursion, a retry loop through Resume to a label, and what Err, Error and Error$
' hold along the way.
Option Explicit

Const ErrBadQty = vbObjectError + 513
Const ErrBadCode = vbObjectError + 514

Type OrderLine
    Code As String
    Qty As Integer
    Price As Currency
End Type

Dim log_ As String

Sub LogLine(ByVal s As String)
    log_ = log_ & s & "|"
End Sub

Sub CheckQty(ByVal q As Integer)
    If q <= 0 Then Err.Raise ErrBadQty, "CheckQty", "Quantity must be positive: " & q
    If q > 100 Then Err.Raise ErrBadQty + 10, "CheckQty"
End Sub

Sub CheckCode(ByVal c As String)
    If Not c Like "[A-Z][A-Z]-###" Then Err.Raise ErrBadCode, "CheckCode", "Bad code '" & c & "'"
End Sub

' No handler here: errors pass on to ValidateOrder.
Sub CheckLine(ln As OrderLine)
    CheckCode ln.Code
    CheckQty ln.Qty
    LogLine "ok " & ln.Code
End Sub

Function ValidateOrder(lines() As OrderLine) As Long
    Dim i As Integer, bad As Long
    On Error GoTo fail
    For i = LBound(lines) To UBound(lines)
        CheckLine lines(i)
next_line:
    Next i
    ValidateOrder = bad
    Exit Function
fail:
    bad = bad + 1
    Debug.Print "line"; i; ": "; Err.Number - vbObjectError; " "; Err.Source; " - "; Err.Description
    Resume next_line
End Function

Function Total(lines() As OrderLine) As Currency
    Dim i As Integer
    For i = LBound(lines) To UBound(lines)
        With lines(i)
            Total = Total + .Qty * .Price
        End With
    Next
End Function

Function ParseQty(ByVal s As String) As Long
    If Not IsNumeric(s) Then Err.Raise 13001, "ParseQty", "not a number: " & s
    ParseQty = CLng(s)
End Function

Function Doubled(ByVal s As String) As Long
    On Error GoTo h
    Doubled = ParseQty(s) * 2
    Exit Function
h:
    LogLine "reraise " & Err.Number
    Err.Raise Err.Number, "Doubled<" & Err.Source, Err.Description & "!"
End Function

' Level 0 raises; levels 0 and 1 raise again from their handlers, level 2 keeps the error.
Function Depth(ByVal n As Integer) As String
    On Error GoTo h
    If n = 0 Then Err.Raise 500, "Depth"
    Depth = Depth(n - 1) & "<" & n
    Exit Function
h:
    If n < 2 Then Err.Raise Err.Number + 1
    Depth = "caught" & Err.Number & "@" & n
End Function

Sub Retrying()
    Dim tries As Integer, values As Variant
    values = Array("x", "", "12")
retry:
    On Error GoTo fail
    LogLine "try " & ParseQty(values(tries))
    Exit Sub
fail:
    tries = tries + 1
    If tries < 3 Then Resume retry
    LogLine "gave up"
End Sub

' After Resume to a label the error is gone; a handler may arm another one, which then takes the next error.
Sub Stages()
    On Error GoTo h1
    Err.Raise 1, "Stages", "one"
    Exit Sub
h1:
    Debug.Print "h1"; Err.Number
    Resume again
again:
    Debug.Print "again"; Err.Number; "["; Err.Description; "]"
    On Error GoTo h2
    Err.Raise 2
    Exit Sub
h2:
    Debug.Print "h2"; Err.Number
    On Error GoTo h3
    Err.Raise 3
    Exit Sub
h3:
    Debug.Print "h3"; Err.Number
End Sub

Sub Main
    Dim o(1 To 5) As OrderLine
    o(1).Code = "AB-123": o(1).Qty = 2: o(1).Price = 9.99
    o(2).Code = "ab-123": o(2).Qty = 1: o(2).Price = 1
    o(3).Code = "CD-001": o(3).Qty = 0: o(3).Price = 5
    o(4).Code = "EF-999": o(4).Qty = 500: o(4).Price = 0.5
    o(5).Code = "GH-100": o(5).Qty = 3: o(5).Price = 2.5
    Debug.Print "bad"; ValidateOrder(o)
    Debug.Print "total "; Total(o); " err"; Err.Number

    On Error Resume Next
    Debug.Print Doubled("21")
    Dim r As Long
    r = Doubled("abc")
    Debug.Print "r"; r; Err.Number; " "; Err.Source; " "; Err.Description
    Err.Clear
    Debug.Print "cleared"; Err.Number; "["; Err.Source; "]["; Err.Description; "]"
    Err.Raise 10061
    Debug.Print Err.Number; " "; Err.Description
    Error 10080
    Debug.Print Err.Number; " "; Err.Description
    Debug.Print Error$(10023); "|"; Error(10062); "|"; Error$; "|"; Error(0); "|"
    Err.Raise 700, "Main", "with help", "orders.chm", 42
    Debug.Print Err.Number; Err.HelpContext; " "; Err.HelpFile; " "; Err.Source; " "; Err.Description
    Err.Clear
    Debug.Print Depth(3)
    Debug.Print Depth(1)
    Debug.Print "depth1"; Err.Number
    On Error GoTo 0
    Retrying
    Stages
    Debug.Print log_
End Sub
' expect: line 2:  514 CheckCode - Bad code 'ab-123'
' expect: line 3:  513 CheckQty - Quantity must be positive: 0
' expect: line 4:  523 CheckQty - Exception 8004020b
' expect: bad 3
' expect: total  278.48 err 0
' expect:  42
' expect: r 0 13001 Doubled<ParseQty not a number: abc!
' expect: cleared 0[][]
' expect:  10061 Divide by zero.
' expect:  10080 Type mismatch.
' expect: Array index out of range.|Overflow.|Type mismatch.||
' expect:  700 42 orders.chm Main with help
' expect: caught502@2<3
' expect: depth1 502
' expect: h1 1
' expect: again 0[]
' expect: h2 2
' expect: h3 3
' expect: ok AB-123|ok GH-100|reraise 13001|try 12|
