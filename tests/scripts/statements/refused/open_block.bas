'#Language "OVB-COM"
Sub Main
    Do
End Sub ' error: (10587)
