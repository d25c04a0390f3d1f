'#Language "OVB.NET"

Sub Main
    Dim s As String, n As Integer, back As Integer
    FileOpen(1, "a.txt", OpenMode.Output, OpenAccess.Write, OpenShare.LockReadWrite)
    Print(1, "a", 1)
    PrintLine(1, "b")
    WriteLine(1, "x,y", 7)
    On Error Resume Next
    FileOpen(2, "a.txt", OpenMode.Input)
    Debug.Print Err.Number      ' expect:  10051
    FileOpen(2, "b.dat", 3)
    Debug.Print Err.Number      ' expect:  10620
    FileOpen(2, "b.dat", OpenMode.Random)
    Debug.Print Err.Number      ' expect:  10056

    FileOpen(2, "b.dat", OpenMode.Random, -1, -1, 4)
    n = 42
    Lock(2, 3, 3)
    Put(2, 3, n)
    Unlock(2, 3, 3)
    Seek(2, 3)
    Get(2, , back)
    Debug.Print back; Seek(2); LOF(2) ' expect:  42 4 12
    FileClose(1, 7, 2)
    Debug.Print Err.Number      ' expect:  10052
    On Error GoTo 0

    Rename("a.txt", "c.txt")
    FileOpen(2, "c.txt", OpenMode.Input)
    Debug.Print InputString(2, 1); "|"; LineInput(2) ' expect: a| 1b
    Input(2, s, n)
    Debug.Print s; n; EOF(2)    ' expect: x,y 7True
    FileClose()
    Debug.Print LOF(2)          ' error: (10052) File is not open.
End Sub
