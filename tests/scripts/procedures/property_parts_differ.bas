'#Language "OVB-COM"
Property Get P(i As Long)
End Property
Property Let P(v) ' error: (10611)
End Property
Sub Main
End Sub
