'#Language "OVB-COM"
' Objects that refer to one another: a linked list of nodes, reversed and cleared, an indexed property, objects
' passed ByVal and ByRef, held in records and arrays, and the moments at which each one goes.
'#Uses "linked_list.cls"
'#Uses "node.cls"
Option Explicit

Type Holder
    Label As String
    Item As Node
End Type

Sub Rename(ByVal n As Node)
    n.Value = n.Value & "!"
    Set n = Nothing
End Sub

Sub Replace2(n As Node)
    Set n = New Node
    n.Value = "fresh"
End Sub

Sub Scoped()
    Dim local1 As New Node
    local1.Value = "scoped"
    Debug.Print "in scope"
End Sub

Sub Main
    Dim list As New LinkedList, i As Integer
    For i = 1 To 4
        list.Append i * 10
    Next
    Debug.Print list.Count; Join(list.ToArray, " ")
    list.Reverse
    Debug.Print Join(list.ToArray, " ")
    Dim n As Node
    Set n = list.First
    n.Tag(2) = "second"
    Debug.Print n.Tag(2); "|"; n.Tag(1); "|"; n.Describe; " "; n.Self Is n
    Rename n
    Debug.Print n.Value; n Is Nothing
    Dim keep As Node
    Set keep = n
    Replace2 n
    Debug.Print n.Value; " "; keep.Value
    Set n = Nothing
    Set keep = Nothing
    Scoped
    Debug.Print "after scope"
    Dim h As Holder
    h.Label = "held"
    Set h.Item = New Node
    h.Item.Value = "in record"
    Debug.Print h.Label; " "; h.Item.Describe
    Dim h2 As Holder
    h2 = h
    h2.Item.Value = "shared"
    Debug.Print h.Item.Value
    Set h.Item = Nothing
    Set h2.Item = Nothing
    Dim nodes(1 To 2) As Node
    Set nodes(1) = New Node
    nodes(1).Value = "arr1"
    Set nodes(2) = nodes(1)
    Debug.Print nodes(2).Value; nodes(1) Is nodes(2)
    Erase nodes
    Debug.Print "erased"
    list.Clear
    Debug.Print "cleared"; list.Count
    Set list = Nothing
    Debug.Print "end"
End Sub
' expect:  410 20 30 40
' expect: 40 30 20 10
' expect: second||Node(40) True
' expect: 40!False
' expect: fresh 40!
' expect: bye fresh
' expect: in scope
' expect: bye scoped
' expect: after scope
' expect: held Node(in record)
' expect: shared
' expect: bye shared
' expect: arr1True
' expect: bye arr1
' expect: erased
' expect: bye 40!
' expect: bye 30
' expect: bye 20
' expect: bye 10
' expect: cleared 0
' expect: end
