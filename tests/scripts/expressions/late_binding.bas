'#Language "OVB-COM"
'#Uses "link.cls"
Sub Outcome
    Debug.Print CStr(Err.Number)
    Err.Clear
End Sub

Sub Main
    Dim o As Object, x
    Set o = New Link
    o.Amount = 3
    o.Add (1) + 1
    o.Cell(2) = 6
    o.Cell(2) += 1
    Debug.Print o.Amount & " " & o.Cell(2)                      ' expect: 5 7
    Debug.Print o.Describe(suffix:="]", prefix:="[") & o.Describe("#")  ' expect: [5]#5.
    Debug.Print o.Tally(1) & " " & o.Tally(1, 2, 3)             ' expect: 1+0 1+2
    Debug.Print CStr(o.Digits(1))                               ' expect: 8

    On Error Resume Next
    o.Add 1, 2
    Outcome             ' expect: 10097
    o.Missing
    Outcome             ' expect: 10091
    o.Secret
    Outcome             ' expect: 10091
    x = o.Describe(nobody:=1)
    Outcome             ' expect: 10099
    x = o.Describe()
    Outcome             ' expect: 10099
    o.Cell(i:=1) = 2
    Outcome             ' expect: 10099

    ' One call site, met by objects of different classes.
    Dim other As Object, item
    Set other = CreateObject("Scripting.Dictionary")
    other.Add "Key", 42
    For Each item In Array(o, other, o)
        x = "none"
        x = item.Amount
        Debug.Print x & " " & Err.Number
        Err.Clear
    Next
    ' expect: 5 0
    ' expect: none 10091
    ' expect: 5 0
    Debug.Print CStr(other!Key)     ' expect: 42

    Set o = Nothing
    o.Add 1
    Outcome             ' expect: 10094
End Sub
