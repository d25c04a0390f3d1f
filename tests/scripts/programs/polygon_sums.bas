'#Language "OVB-COM"
' Regular polygons kept in records with dynamic arrays of points, built and measured by two code modules. A name
' that both modules declare is reached through the module's name, as are their variables, from code and from Eval.
'#Uses "polygons.bas"
'#Uses "polygon_measures.bas"
Option Explicit

Sub Main
    Dim polys() As Polygon, k As Shape
    ReDim polys(shTriangle To shPentagon)
    For k = shTriangle To shPentagon
        polys(k) = Regular(k, 1)
    Next
    For k = shTriangle To shPentagon
        Debug.Print polys(k).Name; " "; Format(Area(polys(k)), "0.0000"); " "; _
            Format(Perimeter(polys(k)), "0.0000"); UBound(polys(k).Pts)
    Next
' expect: triangle 1.2990 5.1962 2
' expect: square 2.0000 5.6569 3
' expect: pentagon 2.3776 5.8779 4

    Debug.Print Created; polygons.Created; Tolerance; " "; polygons.Describe; " "; polygon_measures.Describe
    polygons.Created = polygons.Created + 10
    Debug.Print Created; Eval("polygons.Created * 2"); " "; Eval("polygon_measures.Describe")
' expect:  3 3 1E-06 polygons measures
' expect:  13 26 measures

    ' A record assigned from an array element is a copy, its array of points too.
    Dim sq As Polygon
    sq = polys(shSquare)
    sq.Pts(0).X = 100
    Debug.Print polys(shSquare).Pts(0).X; sq.Pts(0).X
' expect:  1 100

    Dim x As Double, n As Long, i As Long
    For x = 0 To 1 Step 0.1
        n = n + 1
    Next
    Debug.Print n; " "; Format(x, "0.0")
    For i = 10 To 1 Step -3
        n = i
    Next
    Debug.Print n; i
    Dim t As Point
    t = Pt(3, 4)
    With t
        Debug.Print Sqr(.X ^ 2 + .Y ^ 2)
    End With
' expect:  11 1.1
' expect:  1-2
' expect:  5
End Sub
