'#Language "OVB.NET"
' An Integer holds 32 bits, and an argument without ByRef is passed by value.
Sub Change(x As Integer, o As Object, s As String)
    x = 99
    o = "changed"
    s = "changed"
End Sub

Sub Main
    Dim n As Integer = 40000, o As Object = "same", s As String = "same"
    Change(n, o, s)
    Debug.Print(n & " " & o & " " & s & " " & VarType(n) & " " & n * 2)   ' expect: 40000 same same 3 80000
    Debug.Print(Eval("n * 50000 \ 50000") & "")                           ' expect: 40000
    Dim m As Short = 32767
    m += 1                      ' error: (10062) Overflow.
End Sub
