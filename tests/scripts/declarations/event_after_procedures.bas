'#Language "OVB-COM"
'#Uses "bell.cls"
' The class declares its event below its procedures.
Dim WithEvents ringer As Bell

Sub ringer_Rang(ByVal n As Long)
    Debug.Print "rang"; n
End Sub

Sub Main
    Set ringer = New Bell
    ringer.Fire                 ' expect: rang 3
End Sub
