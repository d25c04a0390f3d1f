'#Language "OVB-COM"
Sub Main
    Dim n As Long
    Debug.Print n + "2"     ' error: (10538) Operand/operator type mismatch.
End Sub
