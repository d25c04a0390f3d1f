'#Language "OVB-COM"
'#Uses "bytes.bas"
'#Uses "other_module.bas"

Sub Main
    Dim f As Integer, n As Long, s As String
    ' Each module has the low numbers to itself.
    Open "a.txt" For Output Lock Write As #1
    WriteOwnFile
    Print #1, "mine"
    Debug.Print FileLen("a.txt"); FileLen("other.txt"); FileAttr(1) ' expect:  6 7 2

    On Error Resume Next
    Open "b.txt" For Output As #1
    ShowError Err.Number        ' expect: 10057
    Open "b.txt" For Output As #512
    ShowError Err.Number        ' expect: 10054
    Open "b.txt" For Random As #2 Len = 0
    ShowError Err.Number        ' expect: 10056
    Open "missing.txt" For Input As #2
    ShowError Err.Number        ' expect: 10051
    Open "a.txt" For Append As #2
    ShowError Err.Number        ' expect: 10051
    Get #1, , n
    ShowError Err.Number        ' expect: 10058
    Line Input #1, s
    ShowError Err.Number        ' expect: 10058
    n = EOF(1)
    ShowError Err.Number        ' expect: 10048
    Open "a.txt" For Binary Access Read As #2
    Put #2, , n
    ShowError Err.Number        ' expect: 10049
    Input #2, s
    Seek #2, 0
    ShowError Err.Number        ' expect: 10620

    ' The high numbers belong to the code unit.
    f = FreeFile
    Open "b.txt" For Output As f
    Debug.Print f; FreeFile     ' expect:  256 257
    Close
    Print #f, "x"
    ShowError Err.Number        ' expect: 0
    Close #1
    ShowError Err.Number        ' expect: 10052
    Open "a.txt" For Input As #1
    Reset
    Debug.Print FreeFile; LOF(1) ' expect:  256 6
    Close (1)
End Sub
