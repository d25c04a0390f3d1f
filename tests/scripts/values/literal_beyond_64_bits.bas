'#Language "OVB-COM"
Sub Main
    Debug.Print 21000000000000000000    ' error: (10062) Overflow.
End Sub
