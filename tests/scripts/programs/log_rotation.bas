'#Language "OVB-COM"
' A log rotation in a folder of its own: two logs written at once through FreeFile numbers, one extended in Append
' mode, the older log renamed away and the current one renamed into its place, the folder listed with Dir, a
' read-only file that cannot be killed, the folder removed; then the Input function, Loc and Seek over a text file,
' reading past its end, and a Binary file holding a record, a dynamic array and a text.
Option Explicit

Type Item
    Name As String
    Qty As Integer
    Tags(1 To 2) As String * 3
End Type

Function Listing(ByVal pattern As String) As String
    Dim names() As String, n As Integer, s As String, i As Integer, j As Integer, t As String
    s = Dir(pattern)
    Do While s <> ""
        ReDim Preserve names(n)
        names(n) = s
        n = n + 1
        s = Dir
    Loop
    For i = 0 To n - 2
        For j = i + 1 To n - 1
            If StrComp(names(j), names(i), vbTextCompare) < 0 Then
                t = names(i)
                names(i) = names(j)
                names(j) = t
            End If
        Next
    Next
    If n > 0 Then Listing = Join(names, ",")
End Function

Sub Main
    Dim f As Integer, g As Integer, s As String, i As Long
    On Error GoTo Fail
    MkDir "logs"
    f = FreeFile
    Open "logs\app.log" For Output As #f
    g = FreeFile
    Debug.Print f; g
    ' expect:  256 257
    Open "logs\app.1" For Output As #g
    For i = 1 To 3
        Print #f, "line"; i
        Print #g, "old"; i
    Next
    Close #f, #g
    Open "logs\app.log" For Append As #f
    Print #f, "appended"
    ' Close without numbers leaves the numbers from 256 on open.
    Close
    Print #f, "still open"
    Close #f
    Debug.Print FileLen("logs\app.log"); FileLen("logs\app.1")
    ' expect:  46 21

    Name "logs\app.1" As "logs\app.2"
    Name "logs\app.log" As "logs\app.1"
    Debug.Print Listing("logs\*.*"); " "; Listing("logs\app.?"); " ["; Listing("logs\*.log"); "]"
    ' expect: app.1,app.2 app.1,app.2 []
    Open "logs\app.1" For Input As #f
    Line Input #f, s
    Debug.Print s; " "; FileLen("logs\app.2")
    ' expect: line 1  21
    Close #f
    Debug.Print Dir("logs", vbDirectory); GetAttr("logs") And vbDirectory; Year(FileDateTime("logs\app.1")) >= 2024
    ' expect: logs 16True
    SetAttr "logs\app.2", vbReadOnly
    Debug.Print GetAttr("logs\app.2") And vbReadOnly
    ' expect:  1
    Kill "logs\app.2"
    ' expect:  10101 File could not be killed.
    RmDir "logs"
    ' expect:  10104 Directory could not be removed.
    SetAttr "logs\app.2", vbNormal
    Kill "logs\app.2"
    Kill "logs\app.1"
    RmDir "logs"
    Debug.Print "gone:["; Dir("logs", vbDirectory); "]"
    ' expect: gone:[]

    Open "t.txt" For Output As #1
    Print #1, "abc"
    Print #1, "defgh"
    Close #1
    Open "t.txt" For Input As #1
    Debug.Print "<"; Replace(Input(5, 1), vbCrLf, "/"); ">"; Loc(1); Seek(1); LOF(1)
    ' expect: <abc/> 0 6 12
    Line Input #1, s
    Debug.Print s; Seek(1); EOF(1)
    ' expect: defgh 13True
    Seek #1, 2
    Line Input #1, s
    Debug.Print s
    ' expect: bc
    s = Input(100, 1)
    ' expect:  10053 Attempt to read past end-of-file.
    Debug.Print "unreached"
Back:
    Debug.Print "rest:"; Replace(Input(7, 1), vbCrLf, "/"); EOF(1)
    ' expect: rest:defgh/True
    Close #1

    Dim it As Item, it2 As Item, arr() As Long, arr2() As Long, t As String
    it.Name = "bolt"
    it.Qty = 7
    it.Tags(1) = "ab"
    it.Tags(2) = "xyzw"
    ReDim arr(2 To 4)
    arr(2) = 10
    arr(3) = 20
    arr(4) = 30
    t = "tail"
    Open "b.bin" For Binary As #2
    Put #2, , it
    Put #2, , arr
    Put #2, , t
    Debug.Print LOF(2); Seek(2)
    ' expect:  30 31
    Seek #2, 1
    Get #2, , it2
    Debug.Print it2.Name; it2.Qty; "["; it2.Tags(1); "]["; it2.Tags(2); "]"; Seek(2)
    ' expect: bolt 7[ab ][xyz] 15
    ReDim arr2(1 To 3)
    Get #2, , arr2
    Debug.Print arr2(1); arr2(2); arr2(3); LBound(arr2)
    ' expect:  10 20 30 1
    t = Space(3)
    Get #2, , t
    Debug.Print t; Seek(2); EOF(2)
    ' expect: tai 30False
    Close #2
    Exit Sub
Fail:
    Debug.Print Err.Number; " "; Err.Description
    If Err.Number = 10053 Then Resume Back
    Resume Next
End Sub
