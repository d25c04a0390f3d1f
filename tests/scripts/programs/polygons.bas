'#Language "OVB-COM"
' Used by polygon_sums.bas: public types, an enumeration, a constant and a counter, used through the module's name too.
Option Explicit
Public Type Point
    X As Double
    Y As Double
End Type
Public Type Polygon
    Name As String
    Pts() As Point
End Type
Public Enum Shape
    shTriangle = 3
    shSquare
    shPentagon
End Enum
Public Const Tolerance As Double = 0.000001
Public Created As Long

Public Function Pt(ByVal x As Double, ByVal y As Double) As Point
    Pt.X = x: Pt.Y = y
End Function

Public Function Regular(ByVal kind As Shape, ByVal r As Double) As Polygon
    Dim i As Long, a As Double
    Regular.Name = Choose(kind - 2, "triangle", "square", "pentagon")
    ReDim Regular.Pts(0 To kind - 1)
    For i = 0 To kind - 1
        a = 2 * 3.14159265358979 * i / kind
        Regular.Pts(i) = Pt(r * Cos(a), r * Sin(a))
    Next
    Created = Created + 1
End Function

Public Function Area(p As Polygon) As Double
    Dim i As Long, j As Long, n As Long, s As Double
    n = UBound(p.Pts) + 1
    For i = 0 To n - 1
        j = (i + 1) Mod n
        s = s + p.Pts(i).X * p.Pts(j).Y - p.Pts(j).X * p.Pts(i).Y
    Next
    Area = Abs(s) / 2
End Function

Public Function Describe() As String
    Describe = "polygons"
End Function
