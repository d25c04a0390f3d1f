'#Language "OVB-COM"
'#Uses "path_types.bas"
' Paths of points: records from another module passed by reference, copied and measured.
Option Explicit
Public Current As Path
Public Const Prefix As String = Label & ":"
Private tally(uMm To uCm) As Long

Public Function MakePoint(ByVal x As Double, ByVal y As Double) As Point
    MakePoint.X = x
    MakePoint.Y = y
End Function

Public Sub AddPoint(ByRef p As Path, pt As Point)
    p.Count = p.Count + 1
    p.Pts(p.Count) = pt
    tally(uMm) = tally(uMm) + 1
End Sub

Public Function Length(p As Path) As Double
    Dim i As Integer, d As Double
    For i = 2 To p.Count
        d = d + Sqr((p.Pts(i).X - p.Pts(i - 1).X) ^ 2 + (p.Pts(i).Y - p.Pts(i - 1).Y) ^ 2)
    Next i
    Length = d * p.Scale
End Function

Public Function UnitName(ByVal u As Unit) As String
    Select Case u
        Case uMm To uCm - 1: UnitName = "small"
        Case uCm: UnitName = "cm"
        Case Is > uCm: UnitName = "big"
    End Select
End Function

Public Function Tallied() As Long
    Tallied = tally(1) + UBound(tally)
End Function
