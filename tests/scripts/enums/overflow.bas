'#Language "OVB-COM"
Enum Limits
    Largest = 2147483647
    Beyond                  ' error: (10062)
End Enum
Sub Main
End Sub
