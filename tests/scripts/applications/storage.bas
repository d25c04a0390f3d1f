'#Language "OVB-COM"
Option Explicit
' Binary files of records and numbers with Seek, Loc and EOF; Write # and Input # of every kind of value; text
' appended to a line without an end; Name, FileCopy, MkDir, a folder renamed, emptied and removed while Dir lists it, and Kill.
Type Header
    Magic As String * 4
    Version As Integer
    Count As Long
End Type
Sub Main
    Dim h As Header, f As Integer, i As Long, v As Long, s As String
    f = FreeFile
    Open "blob.bin" For Binary As #f
    h.Magic = "OVBX": h.Version = 3: h.Count = 4
    Put #f, , h
    For i = 1 To 4
        v = i * i
        Put #f, , v
    Next
    s = "tail"
    Put #f, , s
    Debug.Print LOF(f); Loc(f); Seek(f)
    Dim h2 As Header
    Get #f, 1, h2
    Debug.Print h2.Magic; h2.Version; h2.Count; Seek(f)
    Dim total As Long
    For i = 1 To h2.Count
        Get #f, , v
        total = total + v
    Next
    Debug.Print total
    Dim t As String
    t = Space(4)
    Get #f, , t
    Debug.Print t; EOF(f)
    Seek #f, 11
    Get #f, , v
    Debug.Print v
    Dim b As Byte
    Get #f, 1, b
    Debug.Print b; Chr(b)
    Close #f
    Open "blob.bin" For Input As #f
    s = Input(4, f)
    Debug.Print s
    Close #f

    Open "round.txt" For Output As #1
    Write #1, "a ""quoted"" word", -1.5, #2024-02-29 13:30:00#, Null, Empty, False, 1E+20
    Write #1,
    Write #1, "last"
    Close #1
    Open "round.txt" For Input As #1
    Dim a1 As Variant, a2 As Variant, a3 As Variant, a4 As Variant, a5 As Variant, a6 As Variant, a7 As Variant
    Input #1, a1, a2, a3, a4, a5, a6, a7
    Debug.Print a1; "|"; a2; "|"; TypeName(a3); " "; Format(a3, "yyyy-mm-dd hh:nn"); "|"; IsNull(a4); "|"; IsEmpty(a5); "|"; a6; TypeName(a6); "|"; a7
    Dim rest As String
    Line Input #1, rest
    Debug.Print "["; rest; "]"
    Input #1, rest
    Debug.Print rest; EOF(1)
    Close #1
    Open "round.txt" For Input As #1
    Line Input #1, rest
    Close #1
    Debug.Print rest
    Open "lines.txt" For Output As #1
    Print #1, "no newline";
    Close #1
    Debug.Print FileLen("lines.txt")
    Open "lines.txt" For Append As #1
    Print #1, " then more"
    Print #1, 5; -5; "x"
    Close #1
    Open "lines.txt" For Input As #1
    Do Until EOF(1)
        Line Input #1, rest
        Debug.Print "<"; rest; ">"
    Loop
    Close
    Name "lines.txt" As "moved.txt"
    Debug.Print Dir("lines.txt") = ""; Dir("moved.txt")
    FileCopy "moved.txt", "copy.txt"
    Debug.Print FileLen("copy.txt") = FileLen("moved.txt")
    MkDir "sub"
    Open "sub\inner.txt" For Output As #2
    Close #2
    Debug.Print Dir("sub", vbDirectory); " "; Dir("sub\*.txt")
    rest = ""
    Name "sub" As "renamed"
    Debug.Print Dir("renamed\*.txt")
    Kill "renamed\inner.txt"
    RmDir "renamed"
    Debug.Print "["; Dir(); "]"; Dir("sub", vbDirectory) = ""
    Dim found As String, item As Variant
    found = Dir("*.txt")
    Do While found <> ""
        rest = rest & found & " "
        found = Dir()
    Loop
    For Each item In Split(Trim(rest), " ")
        Kill item
    Next
    Debug.Print Dir("*.txt") = ""; Dir("*.bin")
End Sub

' expect:  30 30 31
' expect: OVBX 3 4 11
' expect:  30
' expect: tailFalse
' expect:  1
' expect:  79O
' expect: OVBX
' expect: a "quoted" word|-1.5|Date 2024-02-29 13:30|True|True|FalseBoolean| 1E+20
' expect: []
' expect: lastTrue
' expect: "a ""quoted"" word",-1.5,#2/29/2024 1:30:00 PM#,#NULL#,,#FALSE#,1E+20
' expect:  10
' expect: <no newline then more>
' expect: < 5-5x>
' expect: Truemoved.txt
' expect: True
' expect: sub inner.txt
' expect: inner.txt
' expect: []True
' expect: Trueblob.bin
