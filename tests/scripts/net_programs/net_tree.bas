'#Language "OVB.NET"
'#Uses "integer_sort.bas"
'#Uses "node.cls"
'#Uses "util.bas"
Sub Fill(ByRef arr() As Integer, ByVal n As Integer)
    ReDim arr(n - 1)
    For i As Integer = 0 To n - 1
        arr(i) = (i * 7) Mod 10
    Next
End Sub

Sub Main()
    Dim root As New Node
    root.Value = 50
    For Each v As Integer In New Integer() {30, 70, 20, 40, 60, 80, 35}
        root.Insert(v)
    Next
    Debug.Print(root.InOrder())
    Debug.Print(root.Depth() & " " & root.Left.Right.Left.Value)
    Debug.Print(root.Counter() & root.Counter() & root.Left.Counter())
    root.Item(5) = 100
    Debug.Print(root.Value & " " & root.Item(3))

    Note("a")
    Note("b")
    Debug.Print(Log & " " & Version)
    Debug.Print(Max(3, 9, 4) & " " & Max("pear", "apple"))
    Debug.Print(Describe(1) & " " & Describe(2, 3) & " " & Describe(3, , "z") & " " & Describe(4, c:="y"))

    Dim data() As Integer
    Fill(data, 10)
    QuickSort(data, 0, UBound(data))
    Dim text As String = ""
    For Each x As Integer In data
        text &= x
    Next
    Debug.Print(text)

    Dim nodes() As Node
    ReDim nodes(2)
    For i As Integer = 0 To 2
        nodes(i) = New Node
        nodes(i).Value = i * i
    Next
    ReDim Preserve nodes(4)
    Debug.Print(nodes(2).Value & " " & (nodes(4) Is Nothing) & " " & (nodes(0) Is nodes(0)) & " " & (nodes(0) Is nodes(1)))
    Dim d As Object = CreateObject("Scripting.Dictionary")
    d.Add("n", nodes(1))
    d("n").Value = 42
    Debug.Print(nodes(1).Value & " " & TypeName(d("n")))
    For Each item As Object In d.Items
        Debug.Print(item.InOrder())
    Next
    Dim o As Object = root
    Debug.Print(o.Left.Value & " " & CallByName(o, "Depth", vbMethod))
End Sub
' expect: 20 30 35 40 50 60 70 80
' expect: 4 35
' expect: 121
' expect: 20 60
' expect: a;b; 1.2
' expect: 9 pear
' expect: 1/none/c 2/3/c 3/none/z 4/none/y
' expect: 0123456789
' expect: 4 True True False
' expect: 42 Node
' expect: 42
' expect: 30 4
