'#Language "OVB-COM"
' A Single quotient beyond the Single range becomes a Double; a Single product beyond it overflows.
Sub Main
    Dim r, s As Single, t As Single, d As Double
    s = 3E+38
    t = 0.1
    r = s / t
    Debug.Print TypeName(r) & " " & CStr(r > 2.9E+39)       ' expect: Double True
    d = s / t
    Debug.Print CStr(d > 2.9E+39)                          ' expect: True
    Debug.Print TypeName(s / t)                            ' expect: Double
    Debug.Print TypeName(3E+38! / 0.1!)                    ' expect: Double
    Debug.Print TypeName(s / 0.1!) & " " & TypeName(3E+38! / t)    ' expect: Double Double
    Debug.Print TypeName(s / 2!) & " " & CStr(s / 2! > 1.4E+38)     ' expect: Single True
    On Error Resume Next
    r = s * 10!
    Debug.Print CStr(Err.Number)                           ' expect: 10062
End Sub
