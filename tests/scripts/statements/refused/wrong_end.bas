'#Language "OVB-COM"
Sub Main
    If True Then
    End While ' error: (10588)
End Sub
