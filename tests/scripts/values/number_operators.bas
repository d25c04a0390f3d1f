'#Language "OVB-COM"
' Typed operands overflow where Variants widen.
Sub Main
    Dim a As Integer, b As Integer, big As Single, tiny As Single, v, r
    a = 200: b = 200: v = b
    r = a * v
    Debug.Print TypeName(r) & " " & r                   ' expect: Long 40000

    ' Only a division of Singles is done again in Double.
    big = 1E+30: tiny = 1E-30
    r = (big + tiny) / tiny
    Debug.Print TypeName(r)                             ' expect: Double

    On Error Resume Next
    r = a * b
    Debug.Print CStr(Err.Number): Err.Clear             ' expect: 10062
    Dim least As Long, minus As Long
    least = -2147483648: minus = -1
    r = least * minus
    Debug.Print CStr(Err.Number): Err.Clear             ' expect: 10062
    r = big * big
    Debug.Print CStr(Err.Number): Err.Clear             ' expect: 10062
    r = a \ (b - a)
    Debug.Print CStr(Err.Number): Err.Clear             ' expect: 10061
    r = Sqr(-a)
    Debug.Print CStr(Err.Number)                        ' expect: 10060
End Sub
