'#Language "OVB-COM"
' A CSV reader that logs its errors to a file: a file that cannot be opened, rows that fail to convert or lack a
' column, each logged by a helper that opens the log for appending, and what Kill, Line Input past the end and Dir
' report afterwards.
Option Explicit

Private Const LogFile = "errors.log"

Sub LogError(ByVal where As String)
    Dim f As Integer
    f = FreeFile
    Open LogFile For Append As #f
    Print #f, where; ": "; Err.Number; "|"; Err.Description
    Close #f
End Sub

Function ReadAll(ByVal name As String, lines() As String) As Long
    Dim f As Integer, n As Long, s As String
    On Error GoTo fail
    f = FreeFile
    Open name For Input As #f
    Do While Not EOF(f)
        Line Input #f, s
        n = n + 1
        ReDim Preserve lines(1 To n)
        lines(n) = s
    Loop
    Close #f
    ReadAll = n
    Exit Function
fail:
    LogError "ReadAll(" & name & ")"
    ReadAll = -1
End Function

Function SumColumn(ByVal name As String, ByVal col As Integer) As Double
    Dim lines() As String, n As Long, i As Long, parts() As String
    n = ReadAll(name, lines)
    If n <= 0 Then SumColumn = -1: Exit Function
    On Error GoTo badrow
    For i = 1 To n
        parts = Split(lines(i), ",")
        SumColumn = SumColumn + CDbl(parts(col))
skip:
    Next
    Exit Function
badrow:
    LogError "row " & i
    Resume skip
End Function

Sub Main
    Dim f As Integer
    f = FreeFile
    Open "data.csv" For Output As #f
    Print #f, "a,1.5,x"
    Print #f, "b,oops,y"
    Print #f, "c,2"
    Print #f, "d"
    Print #f, "e,4,z"
    Close #f
    Debug.Print "len"; FileLen("data.csv")
    Debug.Print "sum"; SumColumn("data.csv", 1)
    Debug.Print "missing"; SumColumn("nope.csv", 1)
    Dim lines() As String, n As Long, i As Long
    n = ReadAll(LogFile, lines)
    For i = 1 To n
        Debug.Print lines(i)
    Next
    On Error Resume Next
    Kill "nope.csv"
    Debug.Print "kill"; Err.Number; " "; Err.Description
    Err.Clear
    Open "data.csv" For Input As #f
    Dim s As String
    For i = 1 To 7
        Line Input #f, s
    Next
    Debug.Print "past end"; Err.Number; " "; Err.Description; " last "; s
    Err.Clear
    Close #f
    Debug.Print "dir ["; Dir("*.csv"); "] ["; Dir(); "]"
    Kill "data.csv"
    Kill LogFile
    Debug.Print "left ["; Dir("*.*"); "]"; Err.Number
End Sub
' expect: len 34
' expect: sum 7.5
' expect: missing-1
' expect: row 2:  10080|Type mismatch.
' expect: row 4:  10023|Array index out of range.
' expect: ReadAll(nope.csv):  10051|Could not open file.
' expect: kill 10101 File could not be killed.
' expect: past end 10053 Attempt to read past end-of-file. last e,4,z
' expect: dir [data.csv] []
' expect: left [] 0
