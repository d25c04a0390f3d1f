'#Language "OVB-COM"
Option Explicit
' Sequential, appended and random-access files, Dir and Kill, an open that fails, and an error raised deep in a
' recursion and caught by the caller.
Type Person
    Name As String * 8
    Age As Integer
    Score As Double
End Type

Sub Main
    Dim f As Integer, ln As String, n As Long
    f = FreeFile
    Open "data.txt" For Output As #f
    Print #f, "alpha"; "1"
    Print #f, "beta"; " "; "2"
    Write #f, "quoted, text", 42, True, #2024-01-02#
    Close #f
    Debug.Print FileLen("data.txt")
    Open "data.txt" For Input As #f
    Do While Not EOF(f)
        Line Input #f, ln
        n = n + 1
        Debug.Print n; ":"; ln
    Loop
    Close f
    Open "data.txt" For Append As #1
    Write #1, "x", 1.5
    Close #1
    Dim s As String, i As Long, b As Boolean, d As Variant
    Open "data.txt" For Input As #1
    Line Input #1, ln
    Line Input #1, ln
    Input #1, s, i, b, d
    Debug.Print s; "|"; i; "|"; b; "|"; TypeName(d)
    Input #1, s, d
    Debug.Print s; d
    Close #1

    Dim p As Person, q As Person
    Open "people.dat" For Random As #2 Len = Len(p)
    p.Name = "Ann": p.Age = 31: p.Score = 9.5
    Put #2, 1, p
    p.Name = "Bob": p.Age = 42: p.Score = 7.25
    Put #2, 2, p
    Get #2, 1, q
    Debug.Print Trim(q.Name); q.Age; q.Score; LOF(2); Len(p)
    Close #2
    Debug.Print Dir("*.dat"); " "; Dir("nothing*.xyz") = ""
    Kill "people.dat"
    Debug.Print Dir("people.dat") = ""
    On Error GoTo Failed
    Open "missing.txt" For Input As #3
    Debug.Print "not reached"
    Exit Sub
Failed:
    Debug.Print Err.Number; " "; Err.Description
    Resume Done
Done:
    Debug.Print Deepest(3)
End Sub

Function Deepest(ByVal level As Integer) As String
    On Error GoTo Handler
    Deepest = Inner(level)
    Exit Function
Handler:
    Deepest = "caught " & Err.Number & " from " & Err.Source & ": " & Err.Description
End Function

Function Inner(ByVal level As Integer) As String
    If level = 0 Then Err.Raise vbObjectError + 513, "Inner", "bottom reached"
    Inner = Inner(level - 1)
End Function

' expect:  53
' expect:  1:alpha1
' expect:  2:beta 2
' expect:  3:"quoted, text",42,#TRUE#,#1/2/2024#
' expect: quoted, text| 42|True|Date
' expect: x 1.5
' expect: Ann 31 9.5 36 18
' expect: people.dat True
' expect: True
' expect:  10051 Could not open file.
' expect: caught -2147220991 from Inner: bottom reached
