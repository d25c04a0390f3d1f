'#Language "OVB-COM"
Event Value_Changed(ByVal n As Long)                        ' error: (10518)
Sub Main
End Sub
