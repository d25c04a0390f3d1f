'#Language "OVB.NET"
' Typed arithmetic of the dialect: remainders of Doubles, unsigned pairs and Single products.
Sub Main()
    Dim d As Double = 7.5
    Dim e As Double = -7.5
    Dim two As Double = 2
    ' The remainder is truncated to a whole number, and its sign follows the quotient's.
    Debug.Print(CStr(d Mod 2) & " " & CStr(e Mod two) & " " & CStr(d Mod -2))      ' expect: 1 1 -1

    Dim u1 As UShort = 40000
    Dim u2 As UShort = 1
    Dim i2 As Short = 1
    Dim u As UShort = u1 + u2
    Debug.Print(TypeName(u1 + u2) & " " & CStr(u))                                 ' expect: UShort 40001
    Dim s As Single = 1.5
    Dim i As Integer = 3
    Debug.Print(TypeName(s * i) & " " & CStr(CInt(40000.0)))                        ' expect: Single 40000
    ' UShort with Short works in Short, where 40000 does not fit.
    Dim r As Integer
    r = u1 + i2                                                                     ' error: (10062) Overflow.
End Sub
