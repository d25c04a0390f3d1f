'#Language "OVB-COM"
'#Uses "counter.cls"
'#Uses "listener.cls"
Sub Main
    Dim source As New Counter, first As New Listener, second As Object
    Set second = New Listener
    first.Bonus = 10
    second.Bonus = 100
    Set first.Source = source               ' expect: made
    Set second.Source = source

    ' The second one disconnects itself while the event is being raised.
    Debug.Print CStr(source.Tick)           ' expect: 111
    Debug.Print CStr(source.Tick)           ' expect: 12
    ' The connection does not keep a listener alive.
    Set first = Nothing
    Debug.Print CStr(source.Tick)           ' expect: 3
End Sub
