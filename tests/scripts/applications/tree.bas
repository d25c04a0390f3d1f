'#Language "OVB-COM"
'#Uses "node.cls"
Option Explicit
' A binary tree of class instances: Property Get and Set of objects, recursion through members, an Optional
' default, Static locals kept per instance, arrays of objects, With, and the order in which a tree's nodes end.
Sub Main
    Dim root As New TreeNode, v As Variant
    root.Value = 50
    For Each v In Array(30, 70, 20, 40, 60, 80, 35, 45, 65)
        root.Insert v
    Next
    Debug.Print root.InOrder()
    Debug.Print root.Depth(); root.Count(); root.Count(45); root.Left.Right.Left.Value
    Dim nodes(1 To 3) As TreeNode, i As Long
    Set nodes(1) = root.Left
    Set nodes(2) = root.Right
    Set nodes(3) = root.Right.Left
    Dim total As Long
    For i = 1 To 3
        With nodes(i)
            total = total + .Value
            Debug.Print .Value; .Calls(); root.Calls();
        End With
    Next
    Debug.Print
    Debug.Print total
    Dim other As TreeNode
    Set other = root.Right
    Set root.Right = Nothing
    Erase nodes
    Debug.Print
    Debug.Print root.InOrder(); "|"; other.InOrder()
    Set other = Nothing
    Debug.Print
    Set root = Nothing
    Debug.Print
    Debug.Print "end"
End Sub

' expect: 20 30 35 40 45 50 60 65 70 80
' expect:  4 10 6 35
' expect:  30 1 1 70 1 2 60 1 3
' expect:  160
' expect: 
' expect: 20 30 35 40 45 50|60 65 70 80
' expect: -70-80-60-65
' expect: -50-30-40-45-35-20
' expect: end
