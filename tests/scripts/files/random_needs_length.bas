'#Language "OVB-COM"
Sub Main
    Open "a.dat" For Random As #1 ' error: (10586)
End Sub
