'#Language "OVB.NET"
'#Uses "ender.cls"
' Ending a run pops its frames, whose Using blocks dispose of their resources. When a Dispose ends the run again, the
' resources of the frames still to go are not disposed of, and the run ends at once.
Sub Nest(ByVal depth As Integer)
    Using resource As New Ender
        resource.Depth = depth
        If depth = 500 Then End
        Nest(depth + 1)
    End Using
End Sub

Sub Main
    Nest(1)
    Debug.Print("not reached")
End Sub
' expect: disposed 500
