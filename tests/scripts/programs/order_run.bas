'#Language "OVB-COM"
'#Uses "file_journal.bas"
'#Uses "order_rules.bas"
'#Uses "order_desk.cls"
' Orders placed by one module at a class that another module logs for, with errors recovered by Resume, skipped by
' Resume Next, and passed back; the log file is read back line by line at the end.
Option Explicit

Sub Main
    Dim desk As OrderDesk, lines As Variant, i As Integer, text As String
    OpenJournal "orders.log"
    Set desk = New OrderDesk
    lines = Split("2;4;x;0;3", ";")
    For i = 0 To UBound(lines)
        Debug.Print lines(i); " "; Place(desk, lines(i)); desk.Left
    Next i
    Debug.Print "retries"; Retries
    On Error Resume Next
    desk.Take 100
    Debug.Print Err.Number - vbObjectError; " "; Err.Source; " "; Err.Description
    Err.Clear
    Place desk, "99999999999"
    Debug.Print Err.Number; " "; Err.Source; " "; Err.Description
    On Error GoTo 0
    Set desk = Nothing
    Debug.Print CloseJournal(); FileLen("orders.log") > 0
    Open "orders.log" For Input As #1
    Do Until EOF(1)
        Line Input #1, text
        Debug.Print text
    Loop
    Close #1
    Kill "orders.log"
    Debug.Print Dir("orders.log") = ""
    On Error Resume Next
    Log "main", "too late"
    Debug.Print Err.Number - vbObjectError; " "; Err.Description
End Sub
' expect: 2 True 3
' expect: 4 True 3
' expect: x False 3
' expect: 0 True 3
' expect: 3 True 0
' expect: retries 1
' expect:  11 OrderDesk.Take only 0 left
' expect:  10062 order_rules.Place Overflow.
' expect:  9True
' expect: 001 desk: open with 5
' expect: 002 desk: took 2
' expect: 003 rules: only 3 left, restocking
' expect: 004 desk: restocked 4
' expect: 005 desk: took 4
' expect: 006 rules: not a number: x
' expect: 007 rules: skipped: bad quantity 0
' expect: 008 desk: took 3
' expect: 009 desk: closed after 3 orders
' expect: True
' expect:  900 journal is not open
