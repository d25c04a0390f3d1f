'#Language "OVB-COM"
'#Uses "stockroom.bas"
'#Uses "backroom.bas"
'#Uses "path_geometry.bas"
'#Uses "path_types.bas"
' Procedures of used modules called with ParamArray, Optional, named and ByRef arguments; their public variables and
' arrays changed from here, unqualified and qualified; two modules with the same names; records, enums and constants
' declared in one module and used in two others.
Option Explicit

Sub Main
    Stock
    Paths
End Sub

Sub Stock()
    Dim k As Long
    Debug.Print JoinAll("a", "b", 3, #1/2/2024#); " "; JoinAll("z")
    Debug.Print Wrap("x"); Wrap("x", "["); Wrap("x", "<", ">"); stockroom.Wrap("y", r:="!")
    k = 5
    Bump k
    Bump k, 10
    Bump Total
    Debug.Print k; Total; stockroom.Total
    Debug.Print Count(); stockroom.Count(); backroom.Count()
    Fill 3
    Debug.Print Count(); Join(Items, ","); UBound(stockroom.Items)
    ReDim Preserve Items(1 To 4)
    Items(4) = "D"
    Debug.Print Join(Items, ""); stockroom.Count()
    Shared = "s"
    Debug.Print stockroom.Shared; "|"; backroom.Shared; "|"
    backroom.Shared = "o"
    Debug.Print stockroom.Shared; "|"; backroom.Shared; "|"
    Erase Items
    Debug.Print stockroom.Count()
End Sub

Sub Paths()
    Dim p As Path, q As Path
    p.Name = "tri"
    p.Scale = uCm
    AddPoint p, MakePoint(0, 0)
    AddPoint p, MakePoint(3, 4)
    AddPoint p, MakePoint(3, 0)
    Debug.Print p.Count; Length(p); Prefix; p.Pts(2).Y
    q = p
    q.Pts(1).X = 100
    Debug.Print p.Pts(1).X; q.Pts(1).X
    With Current
        .Name = "cur"
        .Scale = uM
        .Pts(1) = MakePoint(1, 1)
        .Count = 1
    End With
    With path_geometry.Current
        AddPoint path_geometry.Current, MakePoint(1, 2)
        Debug.Print .Name; .Count; Length(path_geometry.Current)
    End With
    Debug.Print UnitName(uMm); UnitName(uCm); UnitName(uM); Tallied()
    Dim a(uMm To uCm) As String
    Debug.Print LBound(a); UBound(a)
End Sub
' expect: a/b/3/1/2/2024(3) z(0)
' expect: /x/[x[<x>/y!
' expect:  16 13 13
' expect: -1-1 99
' expect:  3A,B,C 3
' expect: ABCD 4
' expect: s||
' expect: s|o|
' expect: -1
' expect:  3 90O-path: 4
' expect:  0 100
' expect: cur 2 1000
' expect: smallcmbig 14
' expect:  1 10
