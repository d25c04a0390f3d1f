'#Language "OVB-COM"
' Files in the working folder: Print # and Line Input #, Append, the Input function, Write # and Input #, records
' by number in a Random file, a Binary file read and extended, Dir, FileCopy, Name, Kill, and the errors of files.
Option Explicit

Type Rec
    Id As Long
    Code As String * 4
    Amount As Double
End Type

Sub Main
    Dim path As String, f As Integer, txt As String, n As Long
    path = CurDir & "\notes.txt"
    f = FreeFile
    Open path For Output As #f
    Print #f, "alpha"
    Print #f, "beta"; "gamma"
    Print #f, 1; 2; -3
    Print #f,
    Print #f, "no newline";
    Close #f
    Debug.Print FileLen(path)
    Open path For Input As #f
    Do While Not EOF(f)
        Line Input #f, txt
        n = n + 1
        Debug.Print n; ": ["; txt; "]"
    Loop
    Close #f
    Open path For Append As #f
    Print #f, "!"
    Close #f
    Open path For Input As #f
    txt = Input(5, f)
    Debug.Print txt; " "; Loc(f); " "; LOF(f)
    Close #f

    Dim data As String
    data = CurDir & "\data.csv"
    Open data For Output As #1
    Write #1, "Smith, John", 42, 3.5, True, #1/2/2024#
    Write #1, "O""Neil", -1, 0, False, Null
    Close #1
    Open data For Input As #1
    Line Input #1, txt
    Debug.Print txt
    Line Input #1, txt
    Debug.Print txt
    Close #1
    Dim nm As String, age As Long, score As Double, ok As Boolean, when As Variant
    Open data For Input As #1
    Input #1, nm, age, score, ok, when
    Debug.Print nm; "|"; age; "|"; score; "|"; ok; "|"; when
    Input #1, nm, age, score, ok, when
    Debug.Print nm; "|"; age; "|"; score; "|"; ok; "|"; IsNull(when)
    Close #1

    Dim bin As String, r As Rec, i As Long
    bin = CurDir & "\recs.dat"
    Open bin For Random As #2 Len = Len(r)
    For i = 1 To 5
        r.Id = i
        r.Code = "C" & i
        r.Amount = i * 1.25
        Put #2, i, r
    Next
    Debug.Print LOF(2); Len(r)
    Get #2, 3, r
    Debug.Print r.Id; " "; r.Code; " "; r.Amount
    Close #2
    Open bin For Binary As #3
    Dim l As Long, d As Double
    Get #3, 1, l
    Debug.Print l; Seek(3)
    Seek #3, 17
    Get #3, , l
    Debug.Print l
    l = 12345
    Put #3, LOF(3) + 1, l
    Debug.Print LOF(3)
    Close #3

    Dim entry As String, count As Integer
    entry = Dir(CurDir & "\*.*")
    Do While entry <> ""
        count = count + 1
        entry = Dir
    Loop
    Debug.Print count; " files"
    Debug.Print Dir(CurDir & "\*.csv")
    FileCopy data, CurDir & "\copy.csv"
    Debug.Print FileLen(CurDir & "\copy.csv") = FileLen(data)
    Name CurDir & "\copy.csv" As CurDir & "\moved.csv"
    Debug.Print Dir(CurDir & "\copy.csv") = ""; Dir(CurDir & "\moved.csv")
    Kill data
    Kill CurDir & "\moved.csv"
    Kill path
    Kill bin
    Debug.Print "[" & Dir(CurDir & "\*.*") & "]"
    On Error Resume Next
    Open CurDir & "\missing.txt" For Input As #4
    Debug.Print Err.Number; Err.Description
    Err.Clear
    Kill CurDir & "\missing.txt"
    Debug.Print Err.Number
    Err.Clear
    Print #9, "x"
    Debug.Print Err.Number
End Sub
' expect:  38
' expect:  1: [alpha]
' expect:  2: [betagamma]
' expect:  3: [ 1 2-3]
' expect:  4: []
' expect:  5: [no newline]
' expect: alpha  0  41
' expect: "Smith, John",42,3.5,#TRUE#,#1/2/2024#
' expect: "O""Neil",-1,0,#FALSE#,#NULL#
' expect: Smith, John| 42| 3.5|True|1/2/2024
' expect: O"Neil|-1| 0|False|True
' expect:  80 16
' expect:  3 C3    3.75
' expect:  1 5
' expect:  2
' expect:  84
' expect:  3 files
' expect: data.csv
' expect: True
' expect: Truemoved.csv
' expect: []
' expect:  10051Could not open file.
' expect:  10101
' expect:  10052
