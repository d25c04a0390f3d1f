'#Language "OVB-COM"
Type Inner
    text As String
End Type
Type Outer
    text As String
    held As Variant
    one As Inner
    fixed(1 To 2) As Inner
    loose() As String
End Type

Sub Fill(r As Outer, ByVal mark As String)
    r.text = mark
    r.held = Array(mark)
    r.one.text = mark
    r.fixed(2).text = mark
    ReDim r.loose(1)
    r.loose(1) = mark
End Sub

Function Marks(r As Outer) As String
    Marks = r.text & r.held(0) & r.one.text & r.fixed(2).text & r.loose(1)
End Function

Sub Main
    Dim a As Outer, b As Outer, c As Outer, other As Inner, v As Variant
    Fill a, "x"
    b = a
    v = a
    Fill a, "y"
    c = v
    Debug.Print Marks(a) & " " & Marks(b) & " " & Marks(c)   ' expect: yyyyy xxxxx xxxxx
    Debug.Print VarType(v) & " " & v.TEXT                    ' expect: 36 x
    other = v                                                ' error: (10080)
End Sub
