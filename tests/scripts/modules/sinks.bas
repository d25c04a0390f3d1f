'#Language "OVB-COM"
'#Uses "counter.cls"
'#Uses "listener.cls"
Sub Main
    Dim source As New Counter, one As New Listener, two As New Listener
    one.Digit = 1: two.Digit = 2
    Debug.Print CStr(source.Tick)   ' expect: 0
    one.Follow source
    two.Follow source
    Debug.Print CStr(source.Tick)   ' expect: 12

    ' The predeclared instance takes the slot that has become free.
    one.Follow Nothing
    Listener.Follow source
    Debug.Print CStr(source.Tick)   ' expect: 92

    two.Digit = 0
    On Error Resume Next
    source.Tick
    Debug.Print CStr(Err.Number)    ' expect: 10061
End Sub
