'#Language "OVB-COM"
'#Uses "counter.cls"
Sub Main
    Dim a As New Counter, b As New Counter, n As Long
    Debug.Print "declared"   ' expect: declared
    a.Tick                   ' expect: made
    n = a.Tick
    Debug.Print CStr(n)      ' expect: 2

    ' Each instance has its own Static.
    n = b.Tick               ' expect: made
    Debug.Print CStr(n)      ' expect: 1

    Set a = Nothing
    n = a.Tick               ' expect: made
    Debug.Print CStr(n)      ' expect: 1
End Sub
