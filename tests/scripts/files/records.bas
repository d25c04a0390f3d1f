'#Language "OVB-COM"
'#Uses "bytes.bas"

Type Item
    Code As String * 2
    Title As String
    Count As Integer
End Type

Sub Main
    Dim v, n As Long, s As String, item As Item, copy As Item
    v = CLng(5): s = "abc"
    item.Code = "k": item.Title = "t": item.Count = 258

    Open "a.dat" For Binary As #1
    Put #1, , v
    Put #1, , s
    Put #1, , item
    Debug.Print BytesOf("a.dat") ' expect: 03 00 05 00 00 00 61 62 63 6B 20 01 00 74 02 01
    v = Empty: s = "12"
    Get #1, 1, v
    Get #1, , s
    Get #1, 10, copy
    Debug.Print TypeName(v); v; s; copy.Code; copy.Title; copy.Count; Loc(1) ' expect: Long 5abk t 258 16
    ' A short read is filled with zeros; only a read of nothing is the end.
    Get #1, 16, n
    Debug.Print n; EOF(1)        ' expect:  1False
    Get #1, , n
    Debug.Print n; EOF(1)        ' expect:  0True
    Close #1

    ' Locking does not move the record.
    Open "b.dat" For Random As #1 Len = 10
    n = 1: Put #1, , n
    Debug.Print Seek(1); Loc(1)  ' expect:  2 1
    Lock #1, 5
    n = 2: Put #1, , n
    Unlock #1, 5
    Debug.Print BytesOf("b.dat") ' expect: 01 00 00 00 00 00 00 00 00 00 02 00 00 00
    s = "abc": Put #1, 1, s
    s = "": Get #1, 1, s
    Get #1, , n
    Debug.Print s; n; Seek(1)    ' expect: abc 2 3

    On Error Resume Next
    Open "b.dat" For Random As #2 Len = 10
    Lock #1, 2 To 3
    Lock #2, To 2
    ShowError Err.Number         ' expect: 10059
    Unlock #1, 2 To 2
    ShowError Err.Number         ' expect: 10059
    Close #1
    Lock #2, To 2
    ShowError Err.Number         ' expect: 0
    Open "c.dat" For Random As #1 Len = 3
    Put #1, , n
    ShowError Err.Number         ' expect: 10050
    Put #1, 0, n
    ShowError Err.Number         ' expect: 10620
    Close

    Dim grid() As Integer, back() As Integer
    ReDim grid(1 To 2, 0 To 2)
    grid(2, 0) = 7
    Open "d.dat" For Random As #1 Len = 40
    Put #1, 1, grid
    Get #1, 1, back
    Close
    Debug.Print Left(BytesOf("d.dat"), 65) ' expect: 02 00 03 00 00 00 00 00 00 00 02 00 00 00 01 00 00 00 00 00 07 00
    Debug.Print LBound(back, 1); UBound(back, 2); back(2, 0) ' expect:  1 2 7

    ' A Variant is its type's tag, then the value as that type is stored.
    Open "e.dat" For Binary As #1
    For Each v In Array(CInt(-2), 1.5, "ab", True, Empty, Null, CByte(7), CCur(1), Array(CInt(1), "c"))
        Put #1, , v
    Next
    Close
    Debug.Print BytesOf("e.dat")
    ' expect: 02 00 FE FF 05 00 00 00 00 00 00 00 F8 3F 08 00 02 00 61 62 0B 00 FF FF 00 00 01 00 11 00 07 06 00 10 27 00 00 00 00 00 00 0C 20 01 00 02 00 00 00 00 00 00 00 02 00 01 00 08 00 01 00 63
End Sub
