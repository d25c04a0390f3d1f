'#Language "OVB-COM"
Sub Pair(a, b)
End Sub

Sub Main
    Pair a:=1, 2        ' error: (10512) Expecting a parameter name.
End Sub
