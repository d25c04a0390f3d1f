'#Language "OVB-COM"
'#Uses "cycle_peer.cls"
' Objects that only hold each other when the run ends all end then, the oldest first, each terminator seeing its
' own variables and the objects it holds as they were.
Sub Main
    Dim a As New CyclePeer, b As New CyclePeer, c As New CyclePeer
    a.Label = "a": b.Label = "b": c.Label = "c"
    Set a.Partner = b
    Set b.Partner = a
    Set a.Other = c
    Set a = Nothing
    Set b = Nothing
    Set c = Nothing
    Debug.Print "main ends"
End Sub
' expect: main ends
' expect: end a with c
' expect: end b
' expect: end c
