'#Language "OVB-COM"
' An undo list with a default member, events whose ByRef arguments a listener uses to refuse a change, a class
' holding an array of records, Static state per instance, dictionary keys and items, and a search tree whose
' nodes end in the order their references go.
'#Uses "undo_list.cls"
'#Uses "watcher.cls"
'#Uses "tree_node.cls"
Option Explicit

Dim WithEvents doc As UndoList
Dim log As String

Sub doc_Changed(ByVal depth As Long)
    log = log & "[" & depth & "]"
End Sub

Sub Scope()
    Dim first As New TreeNode
    Dim second As TreeNode
    Set second = New TreeNode
    first.Key = 1
    second.Key = 2
    Debug.Print "leaving";
End Sub

Function Build(ParamArray keys() As Variant) As TreeNode
    Dim k As Variant
    For Each k In keys
        If Build Is Nothing Then
            Set Build = New TreeNode
            Build.Key = k
        Else
            Build.Insert k
        End If
    Next
End Function

Sub Main
    Set doc = New UndoList
    Dim w As New Watcher
    w.Limit = 3
    w.Watch doc
    doc.Apply "add", 5
    doc.Apply "mul", 4
    doc = 7
    doc.Apply "add", 1
    Debug.Print doc; " "; doc.Value; " "; doc.Depth; " "; log; " "; w.Seen
    Dim h As Variant, line As Variant
    h = doc.History
    For Each line In h
        Debug.Print line
    Next
    Debug.Print doc.Undo; doc.Undo; " "; doc; " "; log; " "; w.Seen
    w.Release
    doc.Apply "add", 100
    doc.Apply "add", 1
    Debug.Print doc; " "; Join(doc.History, ",")
    On Error Resume Next
    doc.Apply "div", 2
    Debug.Print Err.Number; " "; Err.Source; " "; Err.Description; " "; doc.Depth
    On Error GoTo 0
    Debug.Print doc.Calls; doc.Calls; doc.Calls
    Dim other As New UndoList
    Debug.Print other.Calls; " "; UBound(other.History)
    Set other = Nothing

    Dim words As Object
    Set words = CreateObject("Scripting.Dictionary")
    Dim item As Variant
    For Each item In Split("pear apple fig apple pear apple")
        words(item) = words(item) + 1
    Next
    Dim key As Variant
    For Each key In words.Keys
        Debug.Print key; "="; words(key); " ";
    Next
    Debug.Print
    Dim n As Long
    For Each item In words.Items
        n = n + item
    Next
    Debug.Print n; words.Count; " "; words.Exists("fig"); " "; words.Exists("kiwi")

    Dim root As TreeNode
    Set root = Build(50, 30, 70, 20, 40, 60, 80, 35)
    Debug.Print root.InOrder; " h="; root.Height
    With root.Left.Right
        Debug.Print .Key; .Left.Key; .Right Is Nothing
    End With
    Set root.Left.Right.Left = Nothing
    Debug.Print
    Set root.Right = Nothing
    Debug.Print
    Set root = Nothing
    Debug.Print
    Scope
    Debug.Print
    Set doc = Nothing
    Debug.Print "end"
End Sub
' expect: refused add (limit 3)
' expect:  7  7  3 [1][2][3] 123
' expect: add:0>5
' expect: mul:5>20
' expect: set:20>7
' expect: TrueTrue  5 [1][2][3][2][1] 12321
' expect:  106 add:0>5,add:5>105,add:105>106
' expect:  5 UndoList Unknown action div  4
' expect:  1 2 3
' expect:  1 -1
' expect: UndoList ends with  0 steps
' expect: pear= 2 apple= 3 fig= 1
' expect:  6 3 True False
' expect: 20 30 35 40 50 60 70 80 h= 4
' expect:  40 35True
' expect: - 35
' expect: - 70- 80- 60
' expect: - 50- 30- 40- 20
' expect: leaving- 2- 1
' expect: UndoList ends with  4 steps
' expect: end
