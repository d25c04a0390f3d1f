'#Language "OVB-COM"
Sub Main
    Dim i, j
    For i = 1 To 2
    Next j ' error: (10591)
End Sub
