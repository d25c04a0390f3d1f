'#Language "OVB-COM"
Sub S(Optional a, b) ' error: (10586)
End Sub
Sub Main
End Sub
