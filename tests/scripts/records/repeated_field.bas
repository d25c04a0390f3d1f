'#Language "OVB-COM"
Type Twice
    a As Long
    A As String             ' error: (10519)
End Type
Sub Main
End Sub
