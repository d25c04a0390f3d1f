'#Language "OVB-COM"
'#Uses "account.cls"
' New and method calls on a script class.
Sub Main
    Dim a As Account
    Dim i As Long, k As Long, sum As Long
    For i = 1 To CLng(Command) * 6000
        Set a = New Account
        For k = 1 To 10
            a.Deposit k
        Next
        sum = (sum + a.Balance) Mod 1000003
    Next
    Debug.Print CStr(sum)
End Sub
