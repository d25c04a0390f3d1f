'#Language "OVB-COM"
' A record held by a Variant reaches the fields of a fixed array of records inside it, and keeps nothing alive after.
Type Inner
    text As String
End Type
Type Outer
    fixed(1 To 2) As Inner
    names(1) As String
End Type

Sub Fill(r As Variant)
    r.fixed(2).text = "m"
    r.names(1) = "n"
    Debug.Print r.fixed(2).text; r.names(1); "|"; r.fixed(1).text; "|" ' expect: mn||
End Sub

Sub Main
    Dim a As Outer
    Fill a
    Debug.Print a.fixed(2).text; a.names(1) ' expect: mn
    Dim v As Variant
    v = a
    Debug.Print CStr(UBound(v.fixed)); v.fixed(2).text ' expect: 2m
End Sub
