'#Language "OVB-COM"
' Arrays as a program uses them: three dimensions with bounds of their own, Preserve on the last one, arrays handed
' ByRef and returned, records that hold arrays and arrays of records, a search tree kept in an array, permutations,
' a sort of records, a Static array, ParamArray handed on, and Erase of each kind.
Option Explicit

Type Reading
    Station As String
    Values() As Double
End Type

Type TreeNode
    Key As String
    Count As Long
    Lower As Long
    Higher As Long
End Type

Dim tree() As TreeNode
Dim treeSize As Long

Function Squares(ByVal lo As Long, ByVal hi As Long) As Long()
    Dim r() As Long, i As Long
    ReDim r(lo To hi)
    For i = lo To hi
        r(i) = i * i
    Next
    Squares = r
End Function

Sub Grow(a() As Long, ByVal extra As Long, ByVal fill As Long)
    Dim i As Long, old As Long
    old = UBound(a)
    ReDim Preserve a(LBound(a) To old + extra)
    For i = old + 1 To UBound(a)
        a(i) = fill
    Next
End Sub

Function Shape(a As Variant) As String
    Dim d As Long, s As String
    On Error Resume Next
    For d = 1 To 10
        s = s & "[" & LBound(a, d) & " " & UBound(a, d) & "]"
        If Err.Number <> 0 Then Exit For
    Next
    Shape = (d - 1) & ":" & s & " err " & Err.Number
End Function

Function Average(r As Reading) As Double
    Dim i As Long, total As Double
    For i = LBound(r.Values) To UBound(r.Values)
        total = total + r.Values(i)
    Next
    Average = total / (UBound(r.Values) - LBound(r.Values) + 1)
End Function

Sub SortReadings(rs() As Reading, ByVal lo As Long, ByVal hi As Long)
    Dim i As Long, j As Long, pivot As Double, t As Reading
    i = lo
    j = hi
    pivot = Average(rs((lo + hi) \ 2))
    Do While i <= j
        Do While Average(rs(i)) < pivot
            i = i + 1
        Loop
        Do While Average(rs(j)) > pivot
            j = j - 1
        Loop
        If i <= j Then
            t = rs(i)
            rs(i) = rs(j)
            rs(j) = t
            i = i + 1
            j = j - 1
        End If
    Loop
    If lo < j Then SortReadings rs, lo, j
    If i < hi Then SortReadings rs, i, hi
End Sub

Sub Permute(items() As String, ByVal k As Long, found() As String, n As Long)
    Dim i As Long, t As String
    If k = UBound(items) Then
        n = n + 1
        ReDim Preserve found(1 To n)
        found(n) = Join(items, "")
        Exit Sub
    End If
    For i = k To UBound(items)
        t = items(k): items(k) = items(i): items(i) = t
        Permute items, k + 1, found, n
        t = items(k): items(k) = items(i): items(i) = t
    Next
End Sub

Sub Insert(ByVal key As String)
    Dim at As Long, parent As Long
    at = IIf(treeSize = 0, 0, 1)
    Do While at <> 0
        parent = at
        Select Case StrComp(key, tree(at).Key, vbTextCompare)
            Case 0
                tree(at).Count = tree(at).Count + 1
                Exit Sub
            Case -1
                at = tree(at).Lower
            Case Else
                at = tree(at).Higher
        End Select
    Loop
    treeSize = treeSize + 1
    ReDim Preserve tree(1 To treeSize)
    tree(treeSize).Key = key
    tree(treeSize).Count = 1
    If parent = 0 Then Exit Sub
    If StrComp(key, tree(parent).Key, vbTextCompare) < 0 Then
        tree(parent).Lower = treeSize
    Else
        tree(parent).Higher = treeSize
    End If
End Sub

Function Walk(ByVal at As Long) As String
    If at = 0 Then Exit Function
    Walk = Walk(tree(at).Lower) & tree(at).Key & IIf(tree(at).Count > 1, "*" & tree(at).Count, "") & " " & _
        Walk(tree(at).Higher)
End Function

Function Depth(ByVal at As Long) As Long
    Dim l As Long, h As Long
    If at = 0 Then Exit Function
    l = Depth(tree(at).Lower)
    h = Depth(tree(at).Higher)
    Depth = 1 + IIf(l > h, l, h)
End Function

Function Tally(ByVal which As Integer) As String
    Static hits(1 To 3) As Long
    hits(which) = hits(which) + 1
    Tally = hits(1) & "/" & hits(2) & "/" & hits(3)
End Function

Function CountAll(ByVal values As Variant) As Long
    Dim v As Variant
    For Each v In values
        If IsArray(v) Then CountAll = CountAll + CountAll(v) Else CountAll = CountAll + 1
    Next
End Function

Function Forward(ByVal label As String, ParamArray rest() As Variant) As String
    Forward = label & " " & (UBound(rest) - LBound(rest) + 1) & " " & CountAll(rest)
End Function

Sub Main
    Dim cube(-1 To 1, 1 To 3, 0 To 2) As Long
    Dim i As Long, j As Long, k As Long, total As Long
    For i = -1 To 1
        For j = 1 To 3
            For k = 0 To 2
                cube(i, j, k) = i * 100 + j * 10 + k
            Next
        Next
    Next
    Dim cell As Variant
    For Each cell In cube
        total = total + cell
    Next
    Debug.Print Shape(cube); total; cube(1, 3, 2); cube(-1, 1, 0)

    Dim m() As String
    ReDim m(1 To 2, 1 To 2)
    For i = 1 To 2
        For j = 1 To 2
            m(i, j) = Chr(64 + i) & j
        Next
    Next
    ReDim Preserve m(1 To 2, 1 To 4)
    m(2, 4) = "B4"
    Debug.Print Shape(m); " "; m(1, 1); m(2, 2); "["; m(1, 4); "]"; m(2, 4)
    On Error Resume Next
    ReDim Preserve m(1 To 3, 1 To 4)
    Debug.Print Err.Number; UBound(m, 1)
    Err.Clear
    ReDim Preserve m(0 To 2, 1 To 4)
    Debug.Print Err.Number
    Err.Clear
    Debug.Print m(3, 1)
    Debug.Print Err.Number
    Err.Clear
    ReDim Preserve m(5)
    Debug.Print Err.Number
    On Error GoTo 0

    Dim sq() As Long, copy() As Long
    sq = Squares(-2, 2)
    Grow sq, 2, -1
    copy = sq
    copy(-2) = 99
    Debug.Print Shape(sq); sq(-2); copy(-2); sq(0); sq(3); sq(4)
    Dim v As Variant
    v = Squares(1, 3)
    Debug.Print IsArray(v); " "; TypeName(v); UBound(v); v(3)

    Dim readings() As Reading, n As Long
    Dim stations As Variant, data As Variant
    stations = Array("North", "East", "South", "West")
    data = Array("4 6 8", "1 2", "10 20 30 40", "5")
    For n = 0 To 3
        ReDim Preserve readings(1 To n + 1)
        readings(n + 1).Station = stations(n)
        Dim parts() As String
        parts = Split(data(n), " ")
        ReDim readings(n + 1).Values(LBound(parts) To UBound(parts))
        For i = LBound(parts) To UBound(parts)
            readings(n + 1).Values(i) = CDbl(parts(i))
        Next
    Next
    Dim kept As Reading
    kept = readings(1)
    kept.Values(0) = 100
    SortReadings readings, 1, 4
    For n = 1 To 4
        Debug.Print readings(n).Station; Average(readings(n)); UBound(readings(n).Values)
    Next
    Debug.Print kept.Station; kept.Values(0); readings(3).Values(0)

    Dim letters(0 To 2) As String, found() As String, count As Long
    letters(0) = "A": letters(1) = "B": letters(2) = "C"
    Permute letters, 0, found, count
    Debug.Print count; " "; Join(found, ",")

    Dim words As Variant, w As Variant
    words = Split("pear fig Apple kiwi apple date fig plum banana", " ")
    For Each w In words
        Insert w
    Next
    Debug.Print Walk(1); "| nodes"; treeSize; " depth"; Depth(1)

    Debug.Print Tally(1); " "; Tally(3); " "; Tally(1)
    Debug.Print Forward("none"); " | "; Forward("some", 1, Array(2, 3), "x")

    Dim fixedNums(1 To 3) As Integer
    fixedNums(2) = 7
    Erase fixedNums
    Debug.Print LBound(fixedNums); UBound(fixedNums); fixedNums(2)
    Erase sq
    On Error Resume Next
    Debug.Print UBound(sq)
    Debug.Print Err.Number
    On Error GoTo 0
    Erase readings
    Debug.Print "end"
End Sub
' expect: 3:[-1 1][1 3][0 2] err 10023 567 132-90
' expect: 2:[1 2][1 4] err 10023 A1B2[]B4
' expect:  10023 2
' expect:  10023
' expect:  10023
' expect:  10025
' expect: 1:[-2 4] err 10023 4 99 0-1-1
' expect: True Long() 3 9
' expect: East 1.5 1
' expect: West 5 0
' expect: North 6 2
' expect: South 25 3
' expect: North 100 4
' expect:  6 ABC,ACB,BAC,BCA,CBA,CAB
' expect: Apple*2 banana date fig*2 kiwi pear plum | nodes 7 depth 5
' expect: 1/0/0 1/0/1 2/0/1
' expect: none 0 0 | some 3 4
' expect:  1 3 0
' expect:  10023
' expect: end
