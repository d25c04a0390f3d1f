'#Language "OVB-COM"
' Locks are seen through a second channel on the same file: a range it cannot lock is held by the first.
Sub Main
    Dim b As Byte, i As Integer
    Open "lk.bin" For Binary As #3
    For i = 1 To 200
        b = i
        Put #3, , b
    Next
    Close #3

    ' A text stream locks the whole file, whatever range it is given.
    Open "lk.bin" For Input Shared As #1
    Open "lk.bin" For Binary Shared As #2
    Lock #1, 1 To 1
    On Error Resume Next
    Lock #2, 150 To 150
    Debug.Print Err.Number          ' expect:  10059
    Err.Clear
    Unlock #1, 3 To 9
    Lock #2, 150 To 150
    Debug.Print Err.Number          ' expect:  0
    Unlock #2, 150 To 150
    Close

    ' Without a last record a record stream locks from the first one to the end.
    Open "lk.bin" For Random Shared As #1 Len = 10
    Open "lk.bin" For Binary Shared As #2
    Lock #1, 2
    Lock #2, 10 To 10
    Debug.Print Err.Number          ' expect:  0
    Unlock #2, 10 To 10
    Lock #2, 11 To 11
    Debug.Print Err.Number          ' expect:  10059
    Err.Clear
    Lock #2, 200 To 200
    Debug.Print Err.Number          ' expect:  10059
    Err.Clear
    Unlock #1, 2 To 3
    Debug.Print Err.Number          ' expect:  10059
    Err.Clear
    Unlock #1, 2
    Lock #2, 11 To 11
    Debug.Print Err.Number          ' expect:  0
    Close
End Sub
