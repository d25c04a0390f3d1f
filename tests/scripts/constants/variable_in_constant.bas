'#Language "OVB-COM"
Dim n As Long
Const Twice = 2 * n         ' error: (10614)
Sub Main
End Sub
