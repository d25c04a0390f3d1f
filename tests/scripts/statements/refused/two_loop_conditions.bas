'#Language "OVB-COM"
Sub Main
    Do While False
    Loop While False ' error: (10576)
End Sub
