'#Language "OVB-COM"
' A bill of materials: parts holding arrays of parts, walked recursively with a ByRef accumulator and Like
' patterns, a default member compared with =, a Static object, With New, a property result passed ByRef, late-bound
' and CallByName calls, and the order in which a tree of parts and a procedure's variables end.
'#Uses "part_item.cls"
Option Explicit

Function Counter() As Long
    Static seen As PartItem
    If seen Is Nothing Then
        Set seen = New PartItem
        seen.Name = "static"
    End If
    seen.Qty = seen.Qty + 1
    Counter = seen.Qty
End Function

Sub Bump(ByRef p As PartItem)
    p.Qty = p.Qty * 10
    Set p = New PartItem
    p.Name = "swapped"
End Sub

Sub Main
    Dim bike As New PartItem
    bike.Name = "bike"
    Dim wheel As PartItem
    Set wheel = bike.Add("wheel", 2)
    wheel.Add "spoke", 32
    wheel.Add("hub").Add "bearing", 2
    bike.Add("frame").Add "bolt", 4
    bike.Add "bolt", 2
    Dim text As String
    bike.Walk text
    Debug.Print text;
    Debug.Print bike.Total("bolt"); bike.Total("b*"); bike.Total("*"); " "; bike.ChildCount; " "; bike.Child(1).Child(2)
    Debug.Print bike; " "; bike = "bike"; " "; bike.Child(3) = bike.Child(2).Child(1); " "; bike.Child(3) Is bike.Child(2).Child(1)

    Dim row(1 To 3) As PartItem, k As Long
    For k = 1 To 3
        Set row(k) = New PartItem
    Next
    Debug.Print row(2).Name; row(2).Qty
    row(1).Name = "first"
    Dim o As Variant, names As String
    For Each o In row
        names = names & o.Name & ";"
    Next
    Debug.Print names; " "; TypeName(row(3))

    Debug.Print Counter(); Counter(); Counter()

    With New PartItem
        .Name = "temp"
        Debug.Print .Name; .Qty
    End With
    Debug.Print
    Debug.Print "after with"

    Dim keep As PartItem
    Set keep = bike.Child(2)
    Bump bike.Child(2)
    Debug.Print keep.Qty; " "; bike.Child(2).Name
    Bump keep
    Debug.Print
    Debug.Print keep.Name; " "; bike.Child(2).Qty

    Dim late As Object
    Set late = bike
    CallByName late, "Qty", VbLet, 3
    Debug.Print late.Total("bolt"); " "; CallByName(late.Child(1), "Name", VbGet); " "; late.Child(1).Child(2).Child(1).Name
    On Error Resume Next
    Dim v As Object
    v = bike
    Debug.Print Err.Number
    Err.Clear
    On Error GoTo 0
    Set bike = Nothing
    Debug.Print
    Set late = Nothing
    Debug.Print
    Set wheel = Nothing
    Debug.Print
    Debug.Print "end"
End Sub
' expect: bike x1
' expect:   wheel x2
' expect:     spoke x64
' expect:     hub x2
' expect:       bearing x4
' expect:   frame x1
' expect:     bolt x4
' expect:   bolt x2
' expect:  6 11 80  3 hub
' expect: bike True True False
' expect: part 1
' expect: first;part;part; PartItem
' expect:  2 3 4
' expect: temp 1
' expect: ~temp
' expect: after with
' expect: ~swapped 10 frame
' expect: 
' expect: swapped  100
' expect:  1206 wheel bearing
' expect:  10094
' expect: 
' expect: ~bike~frame~bolt~bolt
' expect: ~wheel~spoke~hub~bearing
' expect: end
' expect: ~swapped~first~part~part~static
