'#Language "OVB-COM"
'#Uses "ledger_rule.cls"
' Errors through the layers of a ledger import: a parser raising its own numbers, an importer that translates them
' into its own error with the line number, a caller that counts and goes on; retrying by Resume to a label after a
' repair, Resume Next with Err kept until cleared, errors from property procedures and from a terminator.
Option Explicit
Dim trail As String

Function ParseAmount(ByVal text As String) As Double
    text = Trim$(text)
    If text = "" Then Err.Raise vbObjectError + 2001, "Parser.Amount", "empty amount"
    If Not IsNumeric(text) Then Err.Raise vbObjectError + 2002, "Parser.Amount", "not a number: " & text
    ParseAmount = CDbl(text)
    If ParseAmount < 0 Then Err.Raise vbObjectError + 2003, "Parser.Amount", "negative: " & text
End Function

Function ImportLine(ByVal lineNo As Long, ByVal text As String) As Double
    Dim parts() As String
    On Error GoTo Translate
    parts = Split(text, ";")
    If UBound(parts) <> 1 Then Err.Raise vbObjectError + 2010, "Importer", "expected 2 fields"
    ImportLine = ParseAmount(parts(1))
    Exit Function
Translate:
    trail = trail & "[" & (Err.Number - vbObjectError) & "]"
    Err.Raise vbObjectError + 2100, "Importer." & Err.Source, "line" & Str$(lineNo) & ": " & Err.Description
End Function

Function ImportAll(ByVal rows As Variant, ByRef failures As Long) As Double
    Dim i As Long, total As Double
    On Error GoTo Skip
    For i = LBound(rows) To UBound(rows)
        total = total + ImportLine(i + 1, rows(i))
NextRow:
    Next
    ImportAll = total
    Exit Function
Skip:
    failures = failures + 1
    Debug.Print "  " & (Err.Number - vbObjectError) & " " & Err.Source & " - " & Err.Description
    Resume NextRow
End Function

Function SafeRatio(ByVal a As Long, ByVal b As Long) As Double
    Dim tries As Long
    On Error GoTo Repair
Retry:
    SafeRatio = a / b
    trail = trail & "{ratio after" & Str$(tries) & "}"
    Exit Function
Repair:
    tries = tries + 1
    trail = trail & "{" & Err.Number & "}"
    If tries > 2 Then Err.Raise Err.Number
    If b = 0 Then b = 1
    Resume Retry
End Function

Function Average(ByVal values As Variant) As Variant
    Dim i As Long, sum As Double
    On Error GoTo NoValues
    For i = LBound(values) To UBound(values)
        sum = sum + values(i)
    Next
    Average = sum / (UBound(values) - LBound(values) + 1)
    Exit Function
NoValues:
    Average = Null
End Function

Sub Rules()
    Dim r As New LedgerRule, n As Long
    On Error Resume Next
    r.Name = "   "
    Debug.Print "name: " & (Err.Number - vbObjectError) & " " & Err.Source & " " & Err.Description
    n = r.Limit
    Debug.Print "limit: " & (Err.Number - vbObjectError) & " " & Err.Description & " n=" & n
    Err.Clear
    r.Name = "cap"
    r.Limit = -5
    Debug.Print "let: " & (Err.Number - vbObjectError) & " [" & Err.Source & "] " & Err.Description
    Err.Clear
    r.Limit = 100
    Debug.Print "check: " & r.Check(99.5) & " " & r.Check(100.5) & " " & Err.Number
    r.Broken = True
    Set r = Nothing
    Debug.Print "after drop: " & Err.Number & " " & Err.Description
    Err.Clear
    Debug.Print "cleared: " & Err.Number & " [" & Err.Description & "]"
End Sub

Sub Main
    Dim failures As Long, total As Double
    total = ImportAll(Array("a;10", "b;2.5", "c", "d;", "e;x1", "f;-3", "g; 7 "), failures)
    Debug.Print "total " & total & ", failures " & failures & " " & trail
    trail = ""
    Debug.Print SafeRatio(7, 2) & " " & SafeRatio(9, 0) & " " & trail
    Debug.Print IsNull(Average(Array())) & " " & Average(Array(1, 2, 6))

    On Error Resume Next
    Dim x As Long
    x = 1 \ 0
    Debug.Print "kept: " & Err.Number & " " & Err.Description & " x=" & x
    x = CLng("12")
    Debug.Print "still: " & Err.Number & " x=" & x
    On Error GoTo 0
    Debug.Print "reset: " & Err.Number

    Rules
    Debug.Print "end " & Err.Number
End Sub
' expect:   2100 Importer.Importer - line 3: expected 2 fields
' expect:   2100 Importer.Parser.Amount - line 4: empty amount
' expect:   2100 Importer.Parser.Amount - line 5: not a number: x1
' expect:   2100 Importer.Parser.Amount - line 6: negative: -3
' expect: total 19.5, failures 4 [2010][2001][2002][2003]
' expect: 3.5 9 {ratio after 0}{10061}{ratio after 1}
' expect: True 3
' expect: kept: 10061 Divide by zero. x=0
' expect: still: 10061 x=12
' expect: reset: 0
' expect: name: 3001 LedgerRule.Name a rule needs a name
' expect: limit: 3002 unnamed rule has no limit n=0
' expect: let: 3003 [] limit must be positive, not-5
' expect: check: True False 0
' expect: rule cap dropped
' expect: rule cap: 3009 dropped while broken
' expect: after drop: 0
' expect: cleared: 0 []
' expect: end 0
