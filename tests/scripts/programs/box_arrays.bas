'#Language "OVB-COM"
' Arrays of objects: returned from a function, held in a record, grown with ReDim Preserve, shared when a record
' is copied, and still alive after the array they came from is erased.
'#Uses "counter_box.cls"
Option Explicit
Type Shelf
    Label As String
    Boxes() As CounterBox
End Type
Function MakeBoxes(ByVal n As Long) As CounterBox()
    Dim out() As CounterBox, i As Long
    ReDim out(0 To n - 1)
    For i = 0 To n - 1
        Set out(i) = New CounterBox
        out(i).Value = i + 1
    Next
    MakeBoxes = out
End Function
Function Sum(boxes() As CounterBox) As Long
    Dim b As Variant
    For Each b In boxes
        If Not b Is Nothing Then Sum = Sum + b.Value
    Next
End Function
Sub Main
    Dim s(1 To 2) As Shelf, got() As CounterBox
    got = MakeBoxes(3)
    Debug.Print UBound(got); Sum(got); " "; TypeName(got(1))
    s(1).Label = "top"
    s(1).Boxes = got
    ReDim Preserve s(1).Boxes(0 To 4)
    Set s(1).Boxes(4) = New CounterBox
    s(1).Boxes(4).Value = 10
    Debug.Print Sum(s(1).Boxes); s(1).Boxes(3) Is Nothing; s(1).Boxes(0) Is got(0)
    s(2) = s(1)
    s(2).Boxes(0).Value = 100
    Debug.Print got(0).Value; Sum(s(2).Boxes); UBound(s(2).Boxes)
    Erase got
    Debug.Print Sum(s(1).Boxes)
    Dim v As Variant
    v = MakeBoxes(2)
    Debug.Print IsArray(v); v(1).Value
End Sub
' expect:  2 6 CounterBox
' expect:  16TrueTrue
' expect:  100 115 4
' expect:  115
' expect: True 2
