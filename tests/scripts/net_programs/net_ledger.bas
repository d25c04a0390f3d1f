'#Language "OVB.NET"
'#Uses "account.cls"
'#Uses "mathlib.bas"
Dim WithEvents acct As Account
Private changes As Integer

Sub OnChanged(ByVal oldValue As Decimal, ByVal newValue As Decimal) Handles acct.Changed
    changes += 1
    Debug.Print("changed " & oldValue & " -> " & newValue)
End Sub

Sub OnOverdrawn(ByVal amount As Decimal, ByRef allow As Boolean) Handles acct.Overdrawn
    Debug.Print("short by " & amount)
    allow = amount < 10
End Sub

Sub Main()
    acct = New Account
    With acct
        .Owner = "Ann"
        .Deposit(100.5D)
        .Deposit(20)
        Debug.Print(.Withdraw(125) & " " & .Withdraw(130) & " " & .Balance)
    End With
    Debug.Print(acct.HistoryCount & " " & acct.Entry(0) & " " & acct.Entry(2) & " " & changes)
    Try
        acct.Owner = ""
    Catch ex As ArgumentException
        Debug.Print("refused")
    End Try
    Try
        acct.Deposit(-1)
    Catch ex As Exception
        Debug.Print("error " & (Err.Number - vbObjectError) & " " & ex.Message)
    End Try
    acct = Nothing
    Debug.Print("after")

    Debug.Print(Factorial(10) & " " & Factorial(20))
    Debug.Print(Sum(1, 2.5, "3") & " " & Sum())
    Debug.Print(Greeting("Bob") & Greeting("Al", "Hi", 2) & Greeting("Cy", times:=2))
    Debug.Print(NextId() & " " & NextId() & " " & NextId())
    Dim n As Integer = 5
    Twice(n)
    NotTwice(n)
    Debug.Print(n)
    Dim big As Integer = Integer.MaxValue
    Try
        big += 1
    Catch ex As OverflowException
        Debug.Print("overflow " & Err.Number)
    End Try
    Dim l As Long = Integer.MaxValue
    l += 1
    Debug.Print(l & " " & Long.MaxValue & " " & Short.MinValue & " " & Byte.MaxValue)
    Debug.Print(Round(2.5) & " " & Round(3.5) & " " & Round(2.345, 2) & " " & Abs(-3) & " " & Sqr(16))
    Debug.Print(CInt(2.5) & " " & CInt(3.5) & " " & Fix(-2.7) & " " & Int(-2.7) & " " & CLng(1.5E9) & " " & 7 Mod 3 & " " & -7 \ 2)
    Dim d As Decimal = 1D / 3D
    Debug.Print(d & " " & (0.1D + 0.2D) & " " & Decimal.Round(2.675D, 2) & " " & CDec("12.50") * 2)
    Dim dbl As Double = 0.1 + 0.2
    Debug.Print(dbl & " " & (dbl = 0.3) & " " & Format(dbl, "0.000") & " " & 10 / 4 & " " & 2 ^ 10)
End Sub
' expect: open
' expect: changed 0 -> 100.5
' expect: changed 100.5 -> 120.5
' expect: short by 4.5
' expect: changed 120.5 -> -4.5
' expect: short by 134.5
' expect: True False -4.5
' expect: 3 +100.5 -125 3
' expect: refused
' expect: error 1 bad amount
' expect: close Ann
' expect: after
' expect: 3628800 2432902008176640000
' expect: 6.5 0
' expect: Hello Bob.Hi Al.Hi Al.Hello Cy.Hello Cy.
' expect: 101 102 103
' expect:  10
' expect: overflow 10062
' expect: 2147483648 9223372036854775807 -32768 255
' expect: 2 4 2.35 3 4
' expect: 2 4 -2 -3 1500000000 1 -3
' expect: 0.3333333333333333333333333333 0.3 2.68 25
' expect: 0.3 False 0.300 2.5 1024
