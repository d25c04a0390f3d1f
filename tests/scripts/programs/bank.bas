'#Language "OVB-COM"
' Bank accounts held in an array of records: an overdraft event a listener may allow, errors raised in a
' property or a method two calls down, Property Set refusing Me, a Currency array returned from a method, and
' accounts that end when the array shrinks or is erased, or when the last account holding them ends.
'#Uses "bank_account.cls"
Option Explicit

Private Type Holding
    Account As BankAccount
    Rate As Double
End Type

Dim WithEvents watched As BankAccount
Dim allowNext As Boolean

Sub watched_Overdraft(ByVal need As Currency, ByRef allow As Boolean)
    Debug.Print "overdraft of "; need; " on "; watched.Owner; IIf(allowNext, " allowed", " refused")
    allow = allowNext
End Sub

Function Open1(ByVal owner As String, ByVal first As Currency) As BankAccount
    Dim a As New BankAccount
    a.Owner = owner
    If first <> 0 Then a.Post first
    Set Open1 = a
End Function

Sub Report(holdings() As Holding)
    Dim i As Long, sum As Currency
    For i = LBound(holdings) To UBound(holdings)
        With holdings(i)
            Debug.Print .Account.Owner; ": "; Format(.Account.Balance, "#,##0.00"); " at "; Format(.Rate, "0.0%")
            sum = sum + .Account.Balance
        End With
    Next
    Debug.Print "total "; Format(sum, "#,##0.00")
End Sub

Sub Main
    Dim h() As Holding
    ReDim h(1 To 2)
    Set h(1).Account = Open1("ann", 1200.5)
    h(1).Rate = 0.025
    Set h(2).Account = Open1("bob", 10)
    h(2).Rate = 0.0125
    Report h

    Set watched = h(2).Account
    On Error Resume Next
    h(1).Account.TransferTo h(2).Account, 200.25
    h(2).Account.TransferTo h(1).Account, 1000
    Debug.Print Err.Number - vbObjectError; " "; Err.Description
    Err.Clear
    allowNext = True
    h(2).Account.TransferTo h(1).Account, 1000
    Debug.Print Err.Number; h(2).Account.Balance
    Set h(1).Account.Partner = h(1).Account
    Debug.Print Err.Number - vbObjectError; " "; Err.Description
    Err.Clear
    h(1).Account.Owner = ""
    Debug.Print Err.Number - vbObjectError; " "; Err.Source; " "; h(1).Account.Owner
    On Error GoTo 0

    Set h(1).Account.Partner = h(2).Account
    Debug.Print h(1).Account.Partner.Owner; " "; h(1).Account.Partner Is watched; " "; h(2).Account.Partner Is Nothing

    Dim e As Variant, line As String
    For Each e In h(1).Account.Entries
        line = line & " " & Format(e, "0.00")
    Next
    Debug.Print "ann:"; line; " n="; UBound(h(1).Account.Entries)

    ReDim Preserve h(1 To 3)
    Set h(3).Account = Open1("cy", 0)
    h(3).Rate = 0.05
    Report h
    Debug.Print TypeName(h(3).Account.Entries); " "; IsArray(h(3).Account.Entries)

    Set watched = Nothing
    ReDim Preserve h(1 To 1)
    Debug.Print "shrunk"
    h(1).Account.Post 0.1
    Debug.Print h(1).Account.Balance
    Erase h
    Debug.Print "erased"
End Sub
' expect: ann: 1,200.50 at 2.5%
' expect: bob: 10.00 at 1.3%
' expect: total 1,210.50
' expect: overdraft of  789.75 on bob refused
' expect:  12 Overdraft of 789.75 refused
' expect: overdraft of  789.75 on bob allowed
' expect:  0-789.75
' expect:  11 Cannot partner itself
' expect:  10 BankAccount ann
' expect: bob True True
' expect: ann: 1200.50 -200.25 1000.00 n= 3
' expect: ann: 2,000.25 at 2.5%
' expect: bob: -789.75 at 1.3%
' expect: cy: 0.00 at 5.0%
' expect: total 1,210.50
' expect: Currency() True
' expect: close cy
' expect: shrunk
' expect:  2000.35
' expect: close ann
' expect: close bob
' expect: erased
