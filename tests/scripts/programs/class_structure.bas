'#Language "OVB-COM"
'#Uses "amount.cls"
'#Uses "wallet.cls"
'#Uses "auditor.cls"
' Classes that hold one another: a default member read and written through a typed reference and a Variant, a
' property that holds an object, events whose ByRef arguments two listeners change, a class that listens to another,
' an error raised in a default member, and the moment each object ends.
Option Explicit

Dim WithEvents mine As Wallet
Dim seen As Long

Sub mine_Spending(ByVal what As String, amount As Currency, cancel As Boolean)
    seen = seen + 1
    If what = "tip" Then amount = amount * 2
End Sub

Function MakeAmount(ByVal v As Currency, ByVal tag As String) As Amount
    Set MakeAmount = New Amount
    MakeAmount.Value = v
    MakeAmount.Tag = tag
End Function

Sub Scoped()
    Dim temp As Amount
    Set temp = MakeAmount(1, "scoped")
    Debug.Print "scoped holds"; temp
End Sub

Sub Main
    Dim a As Amount, b As Amount, c As Amount
    Set a = MakeAmount(10.5, "a")
    Set b = MakeAmount(2.25, "b")
    Debug.Print a; b; a + b; a * 2
    Dim v As Variant
    v = a
    a = 20
    Debug.Print v; a.Value; a; " "; TypeName(v)
    Set c = a.Plus(b)
    Debug.Print c.Tag; c
    Set c = a
    Debug.Print c Is a; " "; c Is b; " "; TypeOf c Is Amount; " "; TypeName(c)
    Set c = Nothing
    Set b = Nothing
    Debug.Print "b gone"
    Set a = MakeAmount(3, "a2")
    Debug.Print "reassigned"
    Scoped
    Debug.Print "after scoped"

    On Error Resume Next
    a = -1
    Debug.Print Err.Number - vbObjectError; Err.Source; " "; Err.Description; a
    Debug.Print Error$; "|"; Error(Err.Number - vbObjectError)
    On Error GoTo 0

    Dim w As New Wallet
    Dim au As New Auditor
    au.Limit = 5
    Set au.Watched = w
    Set mine = w
    Dim bal As Amount
    Set bal = w.Balance
    bal = 50
    Set bal = Nothing
    w.Spend "lunch", 8
    w.Spend "tip", 2
    w.Spend "Casino chips", 30
    w.Spend "bus", 1.5
    Debug.Print au.Log
    Debug.Print w.Balance; seen
    Debug.Print au.Watched Is w; " "; TypeOf au.Watched Is Wallet; " "; TypeOf au.Watched Is Auditor
    Set w.Owner = au
    Debug.Print TypeName(w.Owner); w.Owner.Limit
    Set w.Balance = MakeAmount(100, "new balance")
    Debug.Print "balance replaced"; w.Balance
    On Error Resume Next
    Set w.Balance = Nothing
    Debug.Print Err.Number; w.Balance
    On Error GoTo 0
    ' The auditor holds the wallet and the wallet holds the auditor: break the loop by hand.
    Set w.Owner = Nothing
    Set mine = Nothing
    Set au = Nothing
    Debug.Print "auditor released"
    Set w = Nothing
    Debug.Print "end"
End Sub
' expect:  10.5 2.25 12.75 21
' expect:  10.5 20 20 Currency
' expect: a+b 22.25
' expect: free a+b
' expect: True False True Amount
' expect: free b
' expect: b gone
' expect: free a
' expect: reassigned
' expect: scoped holds 1
' expect: free scoped
' expect: after scoped
' expect:  10Amount negative amount -1 3
' expect: negative amount -1|Application specific error.
' expect: cap lunch;lunch=45;tip=41;cap Casino chips;no Casino chips;bus=39.5;
' expect:  39.5 4
' expect: True True False
' expect: Auditor 5
' expect: free balance
' expect: balance replaced 100
' expect:  91 100
' expect: auditor done
' expect: auditor released
' expect: wallet closed at 100
' expect: free new balance
' expect: end
' expect: free a2
