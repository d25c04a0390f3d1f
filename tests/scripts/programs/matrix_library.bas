'#Language "OVB-COM"
'#Uses "matrix_ops.bas"
' A small matrix library: Functions that return Double() and Long() arrays, products over explicit and negative bounds,
' arrays handed ByRef and as ByVal Variants, copies of dynamic arrays, ReDim Preserve of the last dimension only,
' subscript errors trapped, arrays of arrays in Variants, Join of Variant arrays, fixed-length string elements, and
' TypeName and VarType of arrays; then records returned as arrays and the bounds of a two-dimensional table.
Option Explicit

Type Pt
    X As Integer
    Y As Integer
End Type
Function Corners(ByVal w As Integer) As Pt()
    Dim r(1 To 4) As Pt, i As Integer
    For i = 1 To 4
        r(i).X = IIf(i Mod 2 = 0, w, 0)
        r(i).Y = IIf(i > 2, w, 0)
    Next
    Corners = r
End Function
Function Total(a() As String) As Long
    Total = UBound(a) - LBound(a) + 1
End Function
Function Show(m() As Double) As String
    Dim i As Long, j As Long, s As String
    For i = LBound(m, 1) To UBound(m, 1)
        If i > LBound(m, 1) Then s = s & "/"
        For j = LBound(m, 2) To UBound(m, 2)
            If j > LBound(m, 2) Then s = s & ","
            s = s & m(i, j)
        Next
    Next
    Show = s
End Function

Sub Fill(ByVal m As Variant)
    m(1, 1) = 99
End Sub

Sub FillRef(m() As Double)
    m(1, 1) = 42
End Sub

Function Squares(ByVal n As Integer) As Long()
    Dim r() As Long, i As Integer
    ReDim r(n - 1)
    For i = 0 To n - 1
        r(i) = CLng(i) * i
    Next
    Squares = r
End Function

Sub Main
    Dim a() As Double, b() As Double, c() As Double
    ReDim a(1 To 2, 1 To 3)
    a(1, 1) = 1: a(1, 2) = 2: a(1, 3) = 3
    a(2, 1) = 4: a(2, 2) = 5: a(2, 3) = 6
    ReDim b(0 To 2, -1 To 0)
    b(0, -1) = 7: b(0, 0) = 8
    b(1, -1) = 9: b(1, 0) = 10
    b(2, -1) = 11: b(2, 0) = 12
    c = MatMul(a, b)
    Debug.Print Show(c); " "; LBound(c, 2); UBound(c, 2)
    Dim id() As Double
    id = Identity(3)
    Debug.Print Show(MatMul(a, id))
    Debug.Print TypeName(id); VarType(id) = vbArray + vbDouble; IsArray(id)
    Dim v As Variant
    v = id
    Fill v
    Debug.Print v(1, 1)
    FillRef id
    Debug.Print id(1, 1); v(1, 1)
    ' copy of dynamic array is independent
    Dim d() As Double
    d = id
    d(2, 2) = 5
    Debug.Print id(2, 2); d(2, 2)
    ReDim Preserve d(1 To 3, 1 To 5)
    d(3, 5) = 7
    Debug.Print Show(d)
    On Error Resume Next
    ReDim Preserve d(1 To 4, 1 To 5)
    Debug.Print "Preserve first:"; Err.Number
    Err.Clear
    Debug.Print d(4, 1)
    Debug.Print "Out:"; Err.Number
    Err.Clear
    Debug.Print d(1)
    Debug.Print "Count:"; Err.Number; " "; Err.Description
    Err.Clear
    Debug.Print UBound(d, 3)
    Debug.Print "Dim:"; Err.Number
    Err.Clear
    c = MatMul(a, a)
    Debug.Print "Shape:"; Err.Number; " "; Err.Source; " "; Err.Description
    On Error GoTo 0
    Dim sq() As Long, x As Variant, tot As Long
    sq = Squares(5)
    For Each x In sq
        tot = tot + x
    Next
    Debug.Print tot; TypeName(sq); UBound(Squares(3))
    Debug.Print Squares(4)(3)
    v = Array(Array(1, 2, 3), Array("a", "b"), Split("x,y,z", ","))
    Debug.Print v(0)(2); v(1)(1); v(2)(0); UBound(v(2)); TypeName(v(2)); TypeName(v(0))
    v(1)(0) = "changed"
    Debug.Print v(1)(0)
    Debug.Print Join(v(1), "+"); Join(Array(1, 2.5, True), "|")
    Dim s() As String
    s = Split("one;two;three", ";")
    Debug.Print TypeName(s); VarType(s) = vbArray + vbString
    ReDim Preserve s(3)
    s(3) = "four"
    Debug.Print Join(s, ",")
    Dim fs(2) As String * 3
    fs(0) = "abcdef": fs(1) = "x"
    Debug.Print "["; fs(0); "]["; fs(1); "]"; Asc(fs(2)); Len(fs(2))
    Dim e() As Long
    Debug.Print TypeName(e); IsArray(e)
    Erase id
    Debug.Print TypeName(id)
    Tables
End Sub

Sub Tables
    Dim g(1 To 5, -2 To 2) As Long, n As Long, i As Long, j As Long
    For i = 1 To 5
        For j = -2 To 2
            g(i, j) = i * j
        Next
    Next
    Debug.Print LBound(g, 1); UBound(g, 1); LBound(g, 2); UBound(g, 2); g(5, -2)
    Dim c() As Pt
    c = Corners(3)
    Debug.Print UBound(c); c(4).X; c(4).Y; c(2).X; c(3).Y; Corners(5)(2).X
    Dim fixed(2) As Long, dyn() As Long
    fixed(2) = 77
    dyn = fixed
    dyn(2) = 1
    Debug.Print UBound(dyn); fixed(2); dyn(2)
    Dim v As Variant, s() As String
    v = Split("a,b,c", ",")
    s = v
    Debug.Print Total(s); VarType(v); VarType(Array()); TypeName(g)
    On Error Resume Next
    Dim ints() As Integer
    ReDim ints(1)
    Err.Clear
    s = Array("x", "y")
    Debug.Print "str=variant()"; Err.Number
    Err.Clear
    n = 5
    Err.Clear
    Debug.Print g(6, 0)
    Debug.Print "out"; Err.Number
    Err.Clear
End Sub

' expect: 58,64/139,154 -1 0
' expect: 1,2,3/4,5,6
' expect: Double()TrueTrue
' expect:  1
' expect:  42 1
' expect:  1 5
' expect: 42,0,0,0,0/0,5,0,0,0/0,0,1,0,7
' expect: Preserve first: 10023
' expect: Out: 10023
' expect: Count: 10025 Array has a different number of indexes.
' expect: Dim: 10023
' expect: Shape: 5 MatMul Shapes differ
' expect:  30Long() 2
' expect:  9
' expect:  3bx 2String()Variant()
' expect: changed
' expect: changed+b1|2.5|True
' expect: String()True
' expect: one,two,three,four
' expect: [abc][x  ] 0 3
' expect: Long()True
' expect: Double()
' expect:  1 5-2 2-10
' expect:  4 3 3 3 3 5
' expect:  2 77 1
' expect:  3 8200 8204Long()
' expect: str=variant() 10080
' expect: out 10023
