'#Language "OVB-COM"
'#Uses "ticker.cls"
'#Uses "relay.cls"
' Events with ByRef arguments that three listeners change in turn, one of them the module, which raises the same
' event again from inside its handler; a listener that lets go of the source during an event; and events raised
' in Initialize and Terminate, when no one listens any more.
Option Explicit
Dim WithEvents t As Ticker
Dim depth As Long

Sub t_Tick(ByVal n As Long, total As Double, note As String)
    total = total * 10
    note = UCase(note)
    If n = 1 And depth = 0 Then
        depth = depth + 1
        note = note & "[" & t.Run(1) & "]"
        depth = depth - 1
    End If
End Sub

Sub t_Dying(ByVal id As Long)
    Debug.Print "dying"; id
End Sub

Sub Main
    Set t = New Ticker
    t.Id = 1
    Dim a As New Relay, b As New Relay
    a.Tag = "a"
    b.Tag = "!"
    a.Watch t
    b.Watch t
    Debug.Print t.Run(3)
    Debug.Print a.Seen; b.Seen
    a.Unwatch
    Debug.Print t.Run(1)
    Set t = Nothing
    Debug.Print "end"
End Sub
' expect: T1[T1a! = 2]a! T2a! T3a = 443
' expect:  4 3
' expect: T1[T1 = 44300] = 44300
' expect: ticker 1 gone
' expect: end
