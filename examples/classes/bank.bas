'#Language "OVB-COM"
'#Uses "account.cls"
'#Uses "statement.cls"
' A month in the life of two accounts. Each has a Statement that listens to it; this module listens to one of them as
' well, and grants it an overdraft.
Option Explicit

Const OverdraftLimit As Currency = 200

Dim WithEvents trusted As Account

Sub Main
    Dim ada As Account, ben As Account
    Set ada = OpenAccount("Ada")
    Set ben = OpenAccount("Ben")
    Set trusted = ada

    Dim forAda As New Statement, forBen As New Statement
    Set forAda.Source = ada
    Set forBen.Source = ben

    ada.Deposit 900, "Salary"
    ben.Deposit 120.5
    Transfer ada, ben, 1000, "Car"
    Transfer ada, ben, 150, "Tyres"
    Transfer ben, ada, 1200, "Loan"

    Set forAda = Nothing
    Set forBen = Nothing
End Sub

Function OpenAccount(ByVal owner As String) As Account
    Set OpenAccount = New Account
    OpenAccount.Owner = owner
End Function

Sub Transfer(payer As Account, payee As Account, ByVal amount As Currency, ByVal purpose As String)
    On Error GoTo Refused
    payer.Withdraw amount, purpose
    payee.Deposit amount, purpose & " from " & payer.Owner
    Exit Sub
Refused:
    Debug.Print "Refused. " & Err.Description
End Sub

Private Sub trusted_Overdrawing(ByVal shortfall As Currency, allowed As Boolean)
    allowed = shortfall <= OverdraftLimit
End Sub
