'#Language "OVB-COM"
Sub Main
    Print #1, "a", "b" ' error: (10539) Expecting an expression.
End Sub
