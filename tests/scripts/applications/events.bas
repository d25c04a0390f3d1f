'#Language "OVB-COM"
'#Uses "timer.cls"
'#Uses "watcher.cls"
Option Explicit
' One source of events with three sinks (two class instances and this module): a ByRef argument that a sink sets,
' sinks that leave, and an As New variable that comes back after it was released.
Dim WithEvents main_t As Ticker
Dim mainLog As String

Sub Main
    Dim t As Ticker, a As New Watcher, b As New Watcher
    Set t = New Ticker
    a.Attach t, "a"
    b.Attach t, "b"
    b.Limit = 2
    t.Run 4
    Debug.Print a.Log; " | "; b.Log
    a.Log = "": b.Log = ""
    b.Detach
    Set main_t = t
    t.Run 2
    Debug.Print a.Log; " | "; b.Log; " | "; mainLog
    Set a = Nothing
    Debug.Print "a released"
    Set t = Nothing
    Debug.Print "t released"
    Set main_t = Nothing
    Debug.Print a.Log = ""
    Set b = Nothing
    Debug.Print "end"
End Sub

Private Sub main_t_Tick(ByVal n As Long, ByRef veto As Boolean)
    mainLog = mainLog & "m" & n
End Sub

' expect: ticker up
' expect: a1a2=1 | b1b2=1
' expect: a1a2=3 |  | m1m2
' expect: watcher a gone
' expect: a released
' expect: t released
' expect: ticker down 3
' expect: True
' expect: watcher b gone
' expect: end
' expect: watcher  gone
