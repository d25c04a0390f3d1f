'#Language "OVB-COM"
Sub Main
    GoTo Nowhere
End Sub ' error: (10560)
