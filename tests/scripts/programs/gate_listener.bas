'#Language "OVB-COM"
'#Uses "turnstile.cls"
'#Uses "phases.bas"
' Listens to a turnstile that another module owns.
Dim WithEvents heard As Turnstile
Public HeardLog As String
Public Sub Listen(ByVal t As Turnstile)
    Set heard = t
End Sub
Sub heard_Changed(ByVal before As Phase, ByVal after As Phase)
    HeardLog = HeardLog & "L" & after
End Sub
Public Sub Forget()
    Set heard = Nothing
End Sub
