'#Language "OVB-COM"
'#Uses "bytes.bas"

Function CountOf(pattern As String, attributes As Integer) As Integer
    Dim entry As String
    entry = Dir(pattern, attributes)
    Do While entry <> ""
        CountOf = CountOf + 1
        entry = Dir()
    Loop
End Function

Sub Main
    Dim start As String, n As Long
    MkDir "box"
    MkDir "box\inner"
    MakeFile "box\a.txt", "61 62"
    MakeFile "box\b.txt", "63"
    FileCopy "box\a.txt", "box\b.txt"
    Name "box\b.txt" As "box\c.dat"
    Debug.Print Dir("box\*.dat"); "|"; Dir; "|"; FileLen("box\c.dat") ' expect: c.dat|| 2
    Debug.Print CountOf("box\", vbNormal); CountOf("box\", vbDirectory) ' expect:  2 5
    Debug.Print Abs(FileDateTime("box\a.txt") - Now) < 1 / 24           ' expect: True

    SetAttr "box\a.txt", vbReadOnly
    Debug.Print GetAttr("box\a.txt") And vbReadOnly; GetAttr("box") And vbDirectory ' expect:  1 16
    SetAttr "box\a.txt", vbNormal

    start = CurDir
    ChDir "box"
    ChDrive start
    Debug.Print Mid(CurDir(start), Len(start) + 1) ' expect: \box
    ChDir start

    On Error Resume Next
    ChDir "nowhere"
    ShowError Err.Number ' expect: 10100
    Kill "box\*.txt"
    ShowError Err.Number ' expect: 10101
    MkDir "box"
    ShowError Err.Number ' expect: 10102
    Name "box\a.txt" As "box\c.dat"
    ShowError Err.Number ' expect: 10103
    RmDir "box"
    ShowError Err.Number ' expect: 10104
    start = CurDir("1")
    ShowError Err.Number ' expect: 10105
    FileCopy "nothing", "copy"
    ShowError Err.Number ' expect: 10106
    FileCopy "box\a.txt", "nowhere\copy"
    ShowError Err.Number ' expect: 10107
    n = FileLen("nothing")
    ShowError Err.Number ' expect: 10051
    n = FileDateTime("nothing")
    ShowError Err.Number ' expect: 10051
    On Error GoTo 0

    Kill "box\a.txt"
    RmDir "box\inner"
    Debug.Print CountOf("box\", vbDirectory) ' expect:  3
End Sub
