'#Language "OVB-COM"
'#Uses "phases.bas"
'#Uses "turnstile.cls"
' Drives a turnstile through a list of signals and counts the coins.
Option Explicit
Public CoinsTaken As Currency
Public Const Fare As Currency = 2.5
Private gate As Turnstile
Private rejectCount As Long

Public Function Machine() As Turnstile
    If gate Is Nothing Then
        Set gate = New Turnstile
        gate.Name = "core gate"
    End If
    Set Machine = gate
End Function

Public Sub Feed(ByVal signals As String)
    Dim s As Variant
    For Each s In Split(signals, ",")
        Step Machine(), Trim$(s)
    Next s
End Sub

Public Sub Step(ByVal t As Turnstile, ByVal signal As String)
    On Error GoTo failed
    t.State = NextPhase(t.State, signal)
    If signal = "coin" Then CoinsTaken = CoinsTaken + Fare
    Exit Sub
failed:
    rejectCount = rejectCount + 1
    Err.Raise Err.Number, "machine_core.Step", Err.Description & " (" & PhaseName(t.State) & ")"
End Sub

Public Function Rejected() As Long
    Rejected = rejectCount
End Function

Public Sub Shutdown()
    Set gate = Nothing
End Sub

Public Function Describe() As String
    Describe = "core with " & Format$(CoinsTaken, "0.00")
End Function
