'#Language "OVB-COM"
'#Uses "walker.cls"
' Each object has its own Dir search and its own files numbered below 256, and closes them when it ends.
Function Contents(ByVal path As String) As String
    Dim text As String
    Open path For Input As #1
    Do Until EOF(1)
        Line Input #1, text
        Contents = Contents & text & ";"
    Loop
    Close #1
End Function

Sub Main
    MkDir "d"
    Open "d\a1.txt" For Output As #1: Close #1
    Open "d\a2.txt" For Output As #1: Close #1
    Open "d\b1.txt" For Output As #1: Close #1

    Dim kept(1) As Walker, i As Long, first As String
    For i = 0 To 1
        Set kept(i) = New Walker
        kept(i).Name = "w" & i
    Next
    first = kept(0).Start("d\a*.txt")
    Debug.Print kept(1).Start("d\b*.txt")                ' expect: b1.txt
    Debug.Print Dir("d\b1.txt") & " " & Dir()            ' expect: b1.txt 
    Debug.Print Left$(first, 1) & Left$(kept(0).NextName, 1) & "[" & kept(0).NextName & "]" ' expect: aa[]
    Debug.Print "[" & kept(1).NextName & "]"             ' expect: []
    kept(0).Note "zero"
    kept(1).Note "one"
    kept(0).Note "zero again"

    ' Ending an object closes its file; the other's stays open.
    Set kept(0) = Nothing                                ' expect: end of w0
    Debug.Print Contents("w0.txt")                       ' expect: zero;zero again;
    kept(1).Note "one again"
    Set kept(1) = New Walker                             ' expect: end of w1
    Debug.Print Contents("w1.txt")                       ' expect: one;one again;
    kept(1).Name = "fresh"
    Debug.Print "[" & kept(1).NextName & "]"             ' expect: []
End Sub
' expect: end of fresh
