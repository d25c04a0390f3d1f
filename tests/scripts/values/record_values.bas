'#Language "OVB-COM"
Type Inner
    Label As String
End Type

Type Outer
    Part As Inner
    Extra As Variant
    Grid(1 To 2, 1 To 3) As String
    List() As Long
End Type

Type Wide
    Low As Integer
    High As Integer
End Type

Type Narrow
    Low As Integer
End Type

Function Made(ByVal label As String) As Outer
    Dim r As Outer
    r.Part.Label = label
    r.Extra = label
    r.Grid(2, 3) = label
    ReDim r.List(0)
    r.List(0) = Len(label)
    Made = r
End Function

Function Summary(r As Outer) As String
    Summary = r.Part.Label & " " & r.Extra & " " & r.Grid(2, 3) & r.Grid(1, 3) & " " & r.List(0)
End Function

Sub Main
    Dim a As Outer, b As Outer, v
    a = Made("one")
    b = a
    v = a
    a.Part.Label = "x": a.Extra = "x": a.Grid(2, 3) = "x": a.List(0) = 0
    Debug.Print Summary(b)              ' expect: one one one 3
    Debug.Print CStr(VarType(v))        ' expect: 36
    a = v
    Debug.Print Summary(a)              ' expect: one one one 3
    Debug.Print Made("four").Grid(2, 3) ' expect: four

    Dim w As Wide, n As Narrow
    w.Low = 1: w.High = 2: n.Low = 7
    LSet w = n
    Debug.Print w.Low & " " & w.High    ' expect: 7 2

    On Error Resume Next
    w = v
    Debug.Print CStr(Err.Number): Err.Clear ' expect: 10080
    a.Grid(3, 1) = "x"
    Debug.Print CStr(Err.Number)            ' expect: 10023
End Sub
