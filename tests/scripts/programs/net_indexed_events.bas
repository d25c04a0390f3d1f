'#Language "OVB.NET"
' A class with an indexed property that grows its array, events with a sender and EventArgs handled through
' Handles on a WithEvents variable and through AddHandler, and the handler let go when the variable is cleared.
'#Uses "net_counter.cls"
Private WithEvents watched As Counter
Private changes As Integer

Sub watched_Changed(ByVal sender As Object, ByVal e As EventArgs) Handles watched.Changed
    changes += 1
End Sub

Sub OnLimit(ByVal value As Long)
    Debug.Print("limit " & value)
End Sub

Sub Main
    watched = New Counter()
    AddHandler watched.Limit, AddressOf OnLimit
    watched.Item(0) = 5
    watched.Item(4) = 200
    watched.Item(1) += 7
    Debug.Print(watched.Count() & " " & watched.Sum() & " " & changes & " " & watched.Item(4))
    Dim c As Counter = watched.Self()
    Debug.Print((c Is watched) & " " & TypeName(c) & " " & TypeOf c Is Counter)
    Debug.Print(c.Describe())
    Dim o As Object = c
    Debug.Print(o.Sum() & " " & CallByName(o, "Sum", vbMethod))
    watched = Nothing
    c.Item(0) = 1
    Debug.Print(changes)
End Sub
' expect: limit 200
' expect: 5 212 3 200
' expect: True Counter True
' expect: Counter(212)
' expect: 212 212
' expect:  3
