'#Language "OVB-COM"
'#Uses "keeper.cls"
' New into a Variant: the Variant holds the object, and the one it replaces ends once the Variant holds the new one.
Dim shared As Variant

Sub Report()
    Debug.Print "now " & shared.Label
End Sub

Sub Main
    Dim v As Variant, i As Long, total As Long
    For i = 1 To 3
        Set v = New Keeper
        v.Label = "k" & i
        total = total + v.Depth(i)
    Next                                  ' expect: end of k1
    ' expect: end of k2
    Debug.Print TypeName(v) & " " & v.Label & " " & total ' expect: Keeper k3 6
    Set shared = v
    Set v = New Keeper
    Debug.Print IsObject(v) & " " & (v Is shared)         ' expect: True False
    v.Label = "replaced"
    v = 5                                                  ' expect: end of replaced
    Debug.Print IsObject(v) & " " & v                       ' expect: False 5
    Set shared = New Keeper                                ' expect: end of k3
    shared.Label = "module"
    Report                                                 ' expect: now module
    Set shared = Nothing                                   ' expect: end of module
    Debug.Print "done"                                     ' expect: done
End Sub
