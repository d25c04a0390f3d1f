'#Language "OVB-COM"
'#Uses "counter.cls"
Dim WithEvents watched As Counter

Private Sub watched_Counted(count As Long)
    count = count * 100
End Sub

Sub Main
    Dim first As Counter, second As Counter
    Set first = New Counter                      ' expect: made
    Set second = New Counter                     ' expect: made

    Set watched = first
    Debug.Print first.Tick & " " & second.Tick   ' expect: 100 1
    Set watched = second
    Debug.Print first.Tick & " " & second.Tick   ' expect: 2 200
    Set watched = Nothing
    Debug.Print CStr(second.Tick)                ' expect: 3
End Sub
