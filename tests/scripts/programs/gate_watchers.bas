'#Language "OVB-COM"
'#Uses "gate_listener.bas"
'#Uses "turnstile.cls"
'#Uses "phases.bas"
' One turnstile whose events two modules handle, until one of them lets go.
Dim WithEvents mine As Turnstile
Dim seen As String
Sub mine_Changed(ByVal before As Phase, ByVal after As Phase)
    seen = seen & "M" & after
End Sub
Sub Main
    Set mine = New Turnstile
    Listen mine
    mine.State = phOpen
    mine.State = phLocked
    Debug.Print seen; " "; HeardLog
    Forget
    mine.State = phOpen
    Debug.Print seen; " "; HeardLog
    Set mine = Nothing
End Sub
' expect: M2M1 L2L1
' expect: M2M1M2 L2L1
' expect: closing gate after 3 moves
