'#Language "OVB-COM"
' Arrays under Option Base 1: Split into a String array, ReDim Preserve of two dimensions, functions returning arrays,
' Variant arrays by value and by reference, records in arrays, Erase, and the types of array Variants.
Option Base 1
Type Item
    Name As String
    Qty As Long
    Price As Currency
End Type

Function Squares(n As Integer) As Long()
    Dim r() As Long, i As Integer
    ReDim r(n)
    For i = 1 To n
        r(i) = i * i
    Next
    Squares = r
End Function

Sub Bump(ByVal a As Variant, b As Variant)
    a(1) = 100
    b(1) = 100
End Sub

Sub Main
    Dim parts() As String
    parts = Split("apple:3:1.25", ":")
    Debug.Print LBound(parts); UBound(parts); parts(0); CLng(parts(1)) * 2; CCur(parts(2)) * 4
    Dim a As Variant
    a = Array(1, 2, 3)
    Debug.Print LBound(a); UBound(a)
    Dim g() As Integer
    ReDim g(2, 3)
    g(2, 3) = 7
    ReDim Preserve g(2, 5)
    Debug.Print g(2, 3); UBound(g, 2); LBound(g, 1)
    Dim s() As Long
    s = Squares(4)
    Debug.Print UBound(s); s(4); Join(Split("x y"), "+")
    Dim v1 As Variant, v2 As Variant
    v1 = Array(1, 2): v2 = Array(1, 2)
    Bump v1, v2
    Debug.Print v1(1); v2(1)
    Dim items(3) As Item, i As Integer, total As Currency
    items(1).Name = "nut": items(1).Qty = 10: items(1).Price = 0.05
    items(2).Name = "bolt": items(2).Qty = 4: items(2).Price = 0.35
    items(3).Name = "gear": items(3).Qty = 1: items(3).Price = 12.5
    For i = 1 To 3
        With items(i)
            total = total + .Qty * .Price
        End With
    Next
    Debug.Print total; TypeName(items(1).Qty * items(1).Price)
    Dim copy() As Item
    copy = items
    copy(1).Name = "changed"
    Debug.Print items(1).Name; " "; copy(1).Name; UBound(copy)
    Erase items
    Debug.Print "["; items(1).Name; "]"; items(1).Qty
    Dim dyn() As Variant
    Debug.Print IsArray(dyn);
    On Error Resume Next
    Debug.Print UBound(dyn)
    Debug.Print Err.Number
    On Error GoTo 0
    ReDim dyn(0 To 1)
    dyn(0) = "a": dyn(1) = 2
    ReDim Preserve dyn(0 To 3)
    Debug.Print dyn(0); dyn(1); IsEmpty(dyn(3)); UBound(dyn)
    Dim m As Variant
    m = Empty
    Debug.Print IsArray(m); VarType(a); VarType(s); TypeName(s); TypeName(parts)
End Sub
' expect:  0 2apple 6 5
' expect:  0 2
' expect:  7 5 1
' expect:  4 16x+y
' expect:  2 100
' expect:  14.4Currency
' expect: nut changed 3
' expect: [] 0
' expect: True 10023
' expect: a 2True 3
' expect: False 8204 8195Long()String()
