'#Language "OVB-COM"
'#Uses "tally_item.cls"
' Objects made and ended over and over: each new one starts empty, however many went before it, and each ends,
' its terminator reading its own variables, when the statement that drops its last reference runs.
Sub Main
    Dim item As TallyItem, kept As TallyItem, i As Long, k As Long, fresh As Boolean, sum As Long
    fresh = True
    For i = 1 To 2000
        Set item = New TallyItem
        If item.Fresh() <> "0||True|True|True" Then fresh = False
        For k = 1 To 3
            item.Add k
        Next
        sum = sum + item.Total
    Next
    Debug.Print fresh & " " & sum ' expect: True 12000

    item.Label = "a"
    Set item = New TallyItem ' expect: end of a 6+1+2+3
    item.Label = "b"
    item.Add 5
    Set kept = item
    Set item = Nothing
    Debug.Print "b is kept " & kept.Total ' expect: b is kept 5
    Set item = New TallyItem
    item.Label = "c"
    Debug.Print item.Fresh() & " " & kept.Label ' expect: 0|c|True|True|True b
    item.Add 0
    Set item.Partner = kept
    Set kept = Nothing
    Debug.Print "b is held by c" ' expect: b is held by c
    Set item = Nothing ' expect: end of c 0+0 c
    ' expect: end of b 5+5 b
    Set item = New TallyItem
    item.Label = "d"
    item.Add 7
    item.Leave item ' expect: left d 7
    ' expect: end of d 7+7 d
    Debug.Print (item Is Nothing) ' expect: True
    For i = 1 To 3
        Set item = New TallyItem
        item.Label = "e" & i
        item.Add i
    Next ' expect: end of e1 1+1 e1
    ' expect: end of e2 2+2 e2
    Debug.Print TypeName(item) & " " & item.Fresh() ' expect: TallyItem 3|e3|False|True|False
End Sub
' expect: end of e3 3+3 e3
