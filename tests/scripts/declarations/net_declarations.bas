'#Language "OVB.NET"
<Marked("a > b")> Dim start As Integer = 40000
Const Limit As Integer = 40000

Sub Change(n As Integer)
    n = 0
End Sub

Sub Main
    Dim a, b As Integer, primes() As Integer = {2, 3, 5}
    Debug.Print(TypeName(a) & " " & UBound(primes))   ' expect: Integer 2

    ' Without a word, arguments go by value.
    Change(start)
    Debug.Print(CStr(start = Limit))                  ' expect: True

    For i As Integer = 1 To 2
        b += i
    Next
    For i As Integer = 1 To 2
        b += i
    Next
    Debug.Print(CStr(b))                              ' expect: 6
End Sub
