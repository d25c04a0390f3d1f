'#Language "OVB-COM"
' Shapes built by factories and used through Object references: sorting an array of them, ByVal and ByRef
' object parameters, late-bound and CallByName calls, and the moment each shape ends.
'#Uses "round_shape.cls"
'#Uses "box_shape.cls"
Option Explicit

Function NewBox(ByVal w As Double, ByVal h As Double, ByVal name As String) As Object
    Dim b As BoxShape
    Set b = New BoxShape
    b.W = w
    b.H = h
    b.Name = name
    Set NewBox = b
End Function

Function NewRound(ByVal r As Double, ByVal name As String) As RoundShape
    Set NewRound = New RoundShape
    NewRound.Radius = r
    NewRound.Tagged = name
End Function

Sub SortByArea(shapes() As Object)
    Dim i As Long, j As Long
    Dim t As Object
    For i = LBound(shapes) To UBound(shapes) - 1
        For j = i + 1 To UBound(shapes)
            If shapes(j).Area < shapes(i).Area Then
                Set t = shapes(i)
                Set shapes(i) = shapes(j)
                Set shapes(j) = t
            End If
        Next j
    Next i
End Sub

Sub Drop(ByVal s As Object)
    Set s = Nothing
End Sub

Sub Replace1(ByRef s As Object)
    Set s = NewBox(1, 1, "unit")
End Sub

Function TotalArea(ParamArray items() As Variant) As Double
    Dim it As Variant
    For Each it In items
        Dim f As Object
        Set f = it
        TotalArea = TotalArea + f.Area
    Next
End Function

Sub Main
    Dim list(1 To 4) As Object
    Set list(1) = NewBox(4, 5, "b20")
    Set list(2) = NewRound(2, "c12")
    Set list(3) = NewBox(1, 2, "b2")
    Set list(4) = NewRound(3, "c27")
    SortByArea list
    Dim i As Long, text As String
    For i = 1 To 4
        text = list(i).Label
        list(i).Describe text
        Debug.Print i; " "; text; " "; list(i).Area; " "; TypeName(list(i))
    Next
    ' expect:  1 box b2(1x2)  2 BoxShape
    ' expect:  2 circle c12(r=2)  12 RoundShape
    ' expect:  3 box b20(4x5)  20 BoxShape
    ' expect:  4 circle c27(r=3)  27 RoundShape

    list(3).Zoom = 0.5
    Debug.Print list(3).Area; " "; TotalArea(list(1), list(2), list(3))
    ' expect:  5  19

    Dim c As RoundShape
    Set c = list(2)
    Debug.Print c Is list(2); " "; TypeOf list(2) Is RoundShape; " "; TypeOf list(2) Is BoxShape; " "; TypeOf c Is Object
    ' expect: True True False True
    Debug.Print c.Radius
    ' expect:  2

    Dim o As Object
    Set o = c
    o.Radius = 5
    Debug.Print o.Radius; " "; list(2).Area; " "; CallByName(o, "Radius", VbGet)
    ' expect:  5  75  5
    CallByName c, "Radius", VbLet, 1.5
    Debug.Print c.Radius
    ' expect:  1.5

    On Error Resume Next
    c.Radius = -1
    Debug.Print Err.Number; " "; Err.Source; " "; Err.Description; " "; c.Radius
    ' expect:  380 RoundShape Radius must not be negative  1.5
    Err.Clear
    o.NoSuchMember
    Debug.Print Err.Number
    ' expect:  10091
    On Error GoTo 0

    Dim keep As Object
    Set keep = list(1)
    Drop keep
    Debug.Print keep Is Nothing; " "; keep.Label
    ' expect: False box b2
    Replace1 keep
    Debug.Print keep.Label; " "; keep Is list(1)
    ' expect: box unit False

    Dim d As RoundShape
    Set d = c.Twice
    Debug.Print TypeName(d); " "; d.Radius
    ' expect: RoundShape  3
    Set d = Nothing
    ' expect: end c12x2
    Set keep = Nothing
    ' expect: end unit
    Set c = Nothing
    Set o = Nothing
    Set list(2) = Nothing
    ' expect: end c12
    Erase list
    ' expect: end b2
    ' expect: end b20
    ' expect: end c27
    Debug.Print "done"
    ' expect: done
End Sub
