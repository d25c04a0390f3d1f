'#Language "OVB-COM"
' Reading records until EOF: the Get that passes the end gives an empty record, as a Get of a single number does, and
' only the Get after it is refused.
Type Entry
    Id As Integer
    Code As String * 4
    Amount As Double
End Type

Sub Fill(number As Integer, count As Integer)
    Dim e As Entry, i As Integer
    For i = 1 To count
        e.Id = i: e.Code = "c" & i: e.Amount = i * 1.5
        Put #number, , e
    Next
End Sub

Sub ReadAll(number As Integer)
    Dim e As Entry, n As Integer
    Do While Not EOF(number)
        Get #number, , e
        n = n + 1
        Debug.Print n; e.Id; e.Amount; "|";
    Loop
    Debug.Print
End Sub

Sub Main
    Dim e As Entry, k As Integer
    Open "random.dat" For Random As #1 Len = Len(e)
    Fill 1, 3
    Get #1, 1, e
    ReadAll 1                        ' expect:  1 2 3| 2 3 4.5| 3 0 0|
    On Error Resume Next
    Get #1, , e
    Debug.Print Err.Number           ' expect:  10053
    Err.Clear
    Get #1, 2, e
    Debug.Print Err.Number; e.Id; e.Code; "|" ' expect:  0 2c2  |
    On Error GoTo 0
    Close #1

    ' In a Binary file a record that the file ends inside keeps what was there.
    Open "binary.dat" For Binary As #1
    Fill 1, 2
    k = 9
    Put #1, , k
    Seek #1, 1
    ReadAll 1                        ' expect:  1 1 1.5| 2 2 3| 3 9 0|
    On Error Resume Next
    Get #1, , e
    Debug.Print Err.Number           ' expect:  10053
    Close #1
End Sub
