'#Language "OVB-COM"
' Used by polygon_sums.bas; it has a Describe of its own, as polygons.bas has.
'#Uses "polygons.bas"
Option Explicit
Public Function Describe() As String
    Describe = "measures"
End Function
Public Function Perimeter(p As Polygon) As Double
    Dim i As Long, n As Long, dx As Double, dy As Double
    n = UBound(p.Pts) + 1
    For i = 0 To n - 1
        dx = p.Pts((i + 1) Mod n).X - p.Pts(i).X
        dy = p.Pts((i + 1) Mod n).Y - p.Pts(i).Y
        Perimeter = Perimeter + Sqr(dx * dx + dy * dy)
    Next
End Function
