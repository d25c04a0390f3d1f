'#Language "OVB-COM"
'#Uses "machine_core.bas"
'#Uses "phases.bas"
'#Uses "turnstile.cls"
' A state machine split over modules: the phase table, the machine that drives it, a class used from both this
' module and the machine, events back into this module, errors passed up through the machine, and Eval and Execute
' reaching the names of the used modules.
Option Explicit
Dim WithEvents side As Turnstile
Dim changes As String

Sub side_Changed(ByVal before As Phase, ByVal after As Phase)
    changes = changes & PhaseName(before) & ">" & PhaseName(after) & " "
End Sub

Public Function Describe() As String
    Describe = "main"
End Function

Sub Main
    Feed "coin, push, push, coin, coin"
    Debug.Print Machine().Name; " is "; PhaseName(Machine().State); " after"; Machine().Moves; " moves"
    Debug.Print CoinsTaken; Fare * 3; TypeName(CoinsTaken)
    Debug.Print Describe(); " / "; machine_core.Describe(); " / "; phases.PhaseName(phBroken)

    Set side = New Turnstile
    side.Name = "side"
    side.State = phOpen
    Step side, "push"
    Step side, "kick"
    Debug.Print Trim$(changes); " |"; side.Moves; Created

    On Error Resume Next
    Step side, "coin"
    Debug.Print Err.Number - vbObjectError; " "; Err.Source; " "; Err.Description
    side.State = 7
    Debug.Print Err.Number - vbObjectError; " "; Err.Source; " "; Err.Description
    Feed "wave"
    Debug.Print Err.Number - vbObjectError; " "; Err.Description; Rejected()
    On Error GoTo 0

    Debug.Print Eval("CoinsTaken * 2"); " "; Eval("PhaseName(phOpen)"); Eval("Fare + 1")
    Execute "Feed ""push, kick"""
    Debug.Print PhaseName(Machine().State); Machine().Moves
    Execute "CoinsTaken = 0"
    Debug.Print CoinsTaken; " "; machine_core.CoinsTaken
    Shutdown
    Debug.Print "after shutdown"
    Set side = Nothing
    Debug.Print "end"
End Sub
' expect: core gate is open after 5 moves
' expect:  7.5 7.5Currency
' expect: main / core with 7.50 / broken
' expect: locked>open open>locked locked>broken | 3 2
' expect:  2 machine_core.Step no move for coin (broken)
' expect:  500 Turnstile no phase 7
' expect:  2 no move for wave (open) 2
' expect:  15 open 3.5
' expect: broken 7
' expect:  0  0
' expect: closing core gate after 7 moves
' expect: after shutdown
' expect: closing side after 3 moves
' expect: end
