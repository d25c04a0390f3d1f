'#Language "OVB-COM"
'#Uses "bytes.bas"

Sub Main
    Dim s As String, i As Long, total As Long

    ' Lines end at CR or CR LF only.
    MakeFile "a.txt", "61 0A 62 0D 63 0D 0A 0D 0A 64"
    Open "a.txt" For Input As #1
    Do Until EOF(1)
        Line Input #1, s
        Debug.Print Len(s); Seek(1)
    Loop
    ' expect:  3 5
    ' expect:  1 8
    ' expect:  0 10
    ' expect:  1 11
    On Error Resume Next
    Line Input #1, s
    ShowError Err.Number        ' expect: 10053
    ' Asking for too much consumes nothing.
    Seek #1, 1
    s = Input(11, 1)
    ShowError Err.Number        ' expect: 10053
    On Error GoTo 0
    Debug.Print Input(1, 1)     ' expect: a
    Close #1

    ' Lines and their ends fall across the blocks that are read.
    Open "b.txt" For Output As #1
    For i = 1 To 3000
        Print #1, "x"
    Next
    Print #1, String(20000, "y")
    Close #1
    Open "b.txt" For Input As #1
    For i = 1 To 3001
        Line Input #1, s
        total = total + Len(s)
    Next
    Debug.Print total; EOF(1)   ' expect:  23000True
    Close #1

    ' Nothing comes after a Ctrl+Z, however long the file, until a Seek.
    Open "c.txt" For Output As #1
    Print #1, "ab"; Chr(26); String(20000, "z")
    Close #1
    Open "c.txt" For Input As #1
    Line Input #1, s
    Debug.Print s; EOF(1); EOF(1) ' expect: abTrueTrue
    Seek #1, 1
    Debug.Print Input(LOF(1), 1)  ' expect: ab
    Seek #1, 4
    Debug.Print Input(2, 1)       ' expect: zz
    Close #1

    ' What is written can be read at once through another number.
    Open "d.txt" For Output As #1
    Print #1, 5; -5; "x";
    Print #1, UCase("y"); Null
    Print #1,
    Open "d.txt" For Input As #2
    Line Input #2, s
    Debug.Print s; LOF(2)       ' expect:  5-5xYNull 14
    Close
End Sub
