'#Language "OVB-COM"
Sub Main
    Dim n As Long
    Set n = Nothing     ' error: (10510) Not an object reference.
End Sub
