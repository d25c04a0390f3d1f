'#Language "OVB-COM"
Sub Main
    x = (1 +)       ' error: (10537) Expecting a factor.
End Sub
