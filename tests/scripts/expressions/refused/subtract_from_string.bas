'#Language "OVB-COM"
Sub Main
    Dim s As String
    s += "a"
    s -= "a"        ' error: (10080) Type mismatch.
End Sub
