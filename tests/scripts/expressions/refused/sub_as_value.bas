'#Language "OVB-COM"
Sub Idle
End Sub

Sub Main
    x = 1 + Idle    ' error: (10581) Subs can't be used in expressions.
End Sub
