'#Language "OVB-COM"
' Random-access records with a fixed string and a Variant field, Input # into typed variables, copying, renaming and
' listing files, and a Binary file read back byte by byte.
Type Rec
    Id As Integer
    Name As String * 8
    Amount As Double
    Tag As Variant
End Type
Sub Main
    Dim f As Integer, r As Rec, i As Integer
    f = FreeFile
    Open "recs.dat" For Random As #f Len = 40
    For i = 1 To 3
        r.Id = i
        r.Name = "item" & i
        r.Amount = i * 1.5
        If i = 2 Then r.Tag = "two" Else r.Tag = i * 10
        Put #f, i, r
    Next
    Debug.Print LOF(f); Loc(f)
    Get #f, 2, r
    Debug.Print r.Id; "["; r.Name; "]"; r.Amount; r.Tag; TypeName(r.Tag)
    Get #f, 3, r
    Debug.Print r.Id; r.Tag; TypeName(r.Tag); Seek(f)
    Close #f
    Open "nums.txt" For Output As #f
    Print #f, "10, 20.5, abc, 2024-01-05"
    Print #f, """quoted, text"", #1/2/2024#, -3"
    Close #f
    Dim a As Long, b As Double, c As String, d As String, e As String, dt As Date, n As Integer
    Open "nums.txt" For Input As #f
    Input #f, a, b, c, d
    Input #f, e, dt, n
    Close #f
    Debug.Print a; b; "["; c; "]["; d; "]["; e; "]"; dt; n
    FileCopy "nums.txt", "copy.txt"
    Name "copy.txt" As "moved.txt"
    Dim found As String, cnt As Integer
    found = Dir("*.txt")
    Do While found <> ""
        cnt = cnt + 1
        found = Dir()
    Loop
    Debug.Print cnt; FileLen("moved.txt") = FileLen("nums.txt"); Dir("copy.txt") = ""
    Open "bin.dat" For Binary As #f
    Dim by As Byte, w As Integer, ab As String
    w = 513: ab = "AB"
    Put #f, , w
    Put #f, , ab
    Seek #f, 1
    Get #f, , by
    Debug.Print by; LOF(f); EOF(f);
    Get #f, , by
    Get #f, , w
    Debug.Print by; w; Hex(w); EOF(f)
    Close #f
End Sub
' expect:  104 3
' expect:  2[item2   ] 3twoString
' expect:  3 30Long 4
' expect:  10 20.5[abc][2024-01-05][quoted, text]1/2/2024-3
' expect:  2TrueTrue
' expect:  1 4False 2 169614241False
