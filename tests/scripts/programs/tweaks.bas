'#Language "OVB-COM"
' Arguments of methods, early and late bound: a Variant, an array element and a String changed through ByRef, a
' property passed ByRef that keeps its value, swapping through an Object variable, a write-only property, and
' ParamArray sums that take arrays too. A variable in parentheses is still passed by reference.
'#Uses "tweaker.cls"
Option Explicit
Type Pair
    A As Long
    B As String
End Type
Sub Main
    Dim t As New Tweaker, o As Object
    Set o = t
    Dim v As Variant, s As String, arr(1 To 3) As Variant, p As Pair
    v = 5
    t.Twice v
    t.Twice (v)
    Debug.Print v
    arr(2) = 7
    t.Twice arr(2)
    Debug.Print arr(2)
    p.A = 4
    p.B = "ab"
    Dim pv As Variant
    t.Level = 3
    t.Twice t.Level
    Debug.Print t.Level
    s = "x"
    t.Grow s, "y"
    Call t.Grow(s, "z")
    Debug.Print s
    Dim a As Variant, b As Variant
    a = "left": b = 2
    o.Swap a, b
    Debug.Print a; " "; b
    v = 1.5
    o.Twice v
    Debug.Print v
    t.Secret = "hunter2"
    Debug.Print t.Peek; " "; t.Sum(1, 2, Array(3, 4), 5); " "; o.Sum(); " "; t.Sum(Array())
    On Error Resume Next
    Debug.Print Err.Number
    Err.Clear
    o.Swap 1, 2
    Debug.Print Err.Number; " swap of literals"
    Err.Clear
    o.Twice "abc"
    Debug.Print Err.Number
End Sub
' expect:  20
' expect:  14
' expect:  3
' expect: xyz
' expect:  2 left
' expect:  3
' expect: *******  15  0  0
' expect:  0
' expect:  0 swap of literals
' expect:  10538
