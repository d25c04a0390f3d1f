'#Language "OVB.NET"
' Two objects that handle each other's events and hold each other: an event that bounces between them, and both
' ending when the run ends, the older first.
'#Uses "peer.cls"
Sub Main()
    Dim a As New Peer, b As New Peer
    a.Label = "a" : b.Label = "b"
    a.Partner = b
    b.Partner = a
    a.Follow(b)
    b.Follow(a)
    a.Send(4)
    Debug.Print(a.Got & " " & b.Got)
    a = Nothing
    b = Nothing
    Debug.Print("main ends")
End Sub
' expect: 4 6
' expect: main ends
' expect: end a
' expect: end b
