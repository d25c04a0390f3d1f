'#Language "OVB-COM"
Sub Main
    Dim b As Byte
    For b = 254 To 255
        Debug.Print CStr(b)
    Next                        ' error: (10062) Overflow.
End Sub
' expect: 254
' expect: 255
