'#Language "OVB-COM"
Sub Main
    Dim n As Integer
    n       ' error: (10564) Invalid instruction.
End Sub
