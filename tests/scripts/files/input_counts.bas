'#Language "OVB-COM"
'#Uses "bytes.bas"

' Input(count, number) reads that many characters; the number may be written #number, as in the file statements.
Sub Main
    Dim s As String, f As Integer
    Open "n.txt" For Output As #1
    Print #1, "abcdefghij";
    Close #1

    Open "n.txt" For Input As #1
    Debug.Print Input(3, #1)                        ' expect: abc
    Debug.Print Input$(2, 1)                        ' expect: de
    f = 1
    ' A second "#" on the line does not make a date of what lies between.
    Debug.Print Input(1, #f) & "|" & Input$(1, # f) ' expect: f|g
    Debug.Print Input(1, #1); Year(#2/3/2001#)      ' expect: h 2001
    Debug.Print Eval("Input(1, #1)")                ' expect: i
    Debug.Print Input(1, #(f)); EOF(1)              ' expect: jTrue
    ' At the end nothing is left, and none can be had.
    Debug.Print "<" & Input(0, #1) & ">"            ' expect: <>
    On Error Resume Next
    s = Input(1, #1)
    ShowError Err.Number                            ' expect: 10053
    s = Eval("Input(1, #1)")
    ShowError Err.Number                            ' expect: 10053
    On Error GoTo 0
    Close #1

    ' The whole file at once.
    Open "n.txt" For Binary As #2
    Debug.Print Input$(LOF(2), #2)                  ' expect: abcdefghij
    Close #2
    On Error Resume Next
    s = Input(1, #2)
    ShowError Err.Number                            ' expect: 10052
    s = Input(1, 2)
    ShowError Err.Number                            ' expect: 10052
End Sub
