'#Language "OVB-COM"
'#Uses "file_journal.bas"
'#Uses "order_desk.cls"
' Places orders at a desk: retries once after restocking, skips bad lines, and passes other errors on.
Option Explicit
Public Retries As Integer

Public Function Place(ByVal desk As OrderDesk, ByVal line As String) As Boolean
    Dim qty As Long, tried As Boolean
    On Error GoTo failed
    qty = CLng(Trim$(line))
again:
    desk.Take qty
    Place = True
    Exit Function
failed:
    Select Case Err.Number - vbObjectError
        Case 11
            If Not tried Then
                tried = True
                Retries = Retries + 1
                Log "rules", Err.Description & ", restocking"
                desk.Restock qty
                Resume again
            End If
        Case 10
            Log "rules", "skipped: " & Err.Description
            Resume Next
    End Select
    If Err.Number = 10080 Then
        Log "rules", "not a number: " & line
        Exit Function
    End If
    Err.Raise Err.Number, "order_rules.Place", Err.Description
End Function
