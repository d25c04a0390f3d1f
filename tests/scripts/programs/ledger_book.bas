'#Language "OVB-COM"
'#Uses "ledger.cls"
'#Uses "moneylib.bas"
' A ledger class with an indexed property, validation errors raised with vbObjectError, events with a ByRef veto, a
' helper module that both the class and the program use, and Initialize and Terminate writing to the helper's log.
Option Explicit

Dim WithEvents book As Ledger
Dim vetoes As Integer

Sub book_Posted(ByVal account As String, ByVal amount As Currency, ByRef veto As Boolean)
    If amount > 1000 Then
        veto = True
        vetoes = vetoes + 1
    End If
End Sub

Sub book_Overdrawn(ByVal account As String)
    Log "overdrawn " & account
End Sub

Sub Main
    Set book = New Ledger
    book.Owner = "Ann"
    Debug.Print book.Post("cash", 500); book.Post("Cash", -50.25); book.Post("bank", 5000); book.Post("card", -150)
    book.Balance("savings") = 1234.5
    book.Balance("BANK") = book.Balance("cash") / 2
    Debug.Print book.Count; " "; book.Report; " "; vetoes
    On Error Resume Next
    book.Owner = ""
    Debug.Print Err.Number - vbObjectError; " "; Err.Source; " "; Err.Description; " "; book.Owner
    Err.Clear
    Debug.Print book.Balance("nothing")
    Debug.Print Err.Number; " "; Err.Description
    On Error GoTo 0
    Set book = Nothing
    Debug.Print LogText
    Debug.Print Money(-1234.5); " "; Money(0)
End Sub
' expect: TrueTrueFalseTrue
' expect:  4 cash=449.75; card=-150.00; savings=1,234.50; BANK=224.88  1
' expect:  1 Ledger An owner needs a name Ann
' expect:  9 No account nothing
' expect: [ledger opened][overdrawn card][ledger closed with 4 accounts]
' expect: -1,234.50 0.00
