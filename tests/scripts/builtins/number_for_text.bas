'#Language "OVB-COM"
Sub Main
    Dim n As Long
    Debug.Print Left(n, 1) ' error: (10019)
End Sub
