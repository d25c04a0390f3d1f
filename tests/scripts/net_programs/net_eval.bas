'#Language "OVB.NET"
'#Uses "account.cls"
Public Counter As Integer = 5

Function Square(ByVal x As Integer) As Integer
    Return x * x
End Function

Sub Inner()
    Dim local As Integer = 100
    Debug.Print(Eval("local + 1") & " " & Eval("outerValue", 1))
    Execute("local = local + 5")
    Debug.Print(local)
End Sub

Sub Main()
    Dim outerValue As String = "outer"
    Debug.Print(Eval("1 + 2 * 3") & " " & Eval("Square(7)") & " " & Eval("Counter * 2") & " " & Eval("""a"" & ""b"""))
    Dim x As Integer = 2
    Execute("x = x * 10")
    Assign("Counter", "x + 1")
    Debug.Print(x & " " & Counter)
    Inner()
    Dim acct As New Account
    acct.Deposit(3)
    Debug.Print(Eval("acct.Balance + 1"))
    Assign("acct.Owner", """Zed""")
    Debug.Print(acct.Owner)
    Try
        Eval("1 \ 0")
    Catch ex As DivideByZeroException
        Debug.Print("eval threw " & Err.Number)
    End Try
    On Error Resume Next
    Eval("nosuchthing(")
    Debug.Print("syntax " & Err.Number)
End Sub
' expect: 7 49 10 ab
' expect: 20 21
' expect: 101 outer
' expect:  105
' expect: open
' expect: 4
' expect: Zed
' expect: eval threw 10061
' expect: syntax 10551
' expect: close Zed
