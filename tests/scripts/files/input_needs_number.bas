'#Language "OVB-COM"
Sub Main
    Dim s As String
    Open "n.txt" For Output As #1
    s = Input(3, #) ' error: (10539) Expecting an expression.
End Sub
