Public Hits As Long
Sub Main
    Hits = Hits + 1
    Debug.Print "worker got [" & Command & "]"
End Sub
Function Scale(ByVal x As Double, Optional ByVal factor As Double = 10) As Double
    Scale = x * factor
End Function
