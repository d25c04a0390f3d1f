'#Language "OVB-COM"
' Lines and fields longer than what a text file reads ahead at a time: Line Input # of lines whose length or line end
' falls around 1024 and 2048 characters, Write # and Input # of quoted fields that run across that boundary, and the
' Input function reading up to it and beyond.
Option Explicit

Sub Main
    Dim lens As Variant, i As Integer, s As String, report As String
    lens = Array(1022, 1023, 1024, 1025, 2047, 2048, 3000, 0, 5)
    Open "long.txt" For Output As #1
    For i = 0 To UBound(lens)
        Print #1, String(lens(i), Chr(65 + i))
    Next
    Close #1
    Debug.Print FileLen("long.txt")
    ' expect:  11212
    Open "long.txt" For Input As #1
    i = 0
    Do Until EOF(1)
        Line Input #1, s
        If Len(s) = lens(i) And s = String(lens(i), Chr(65 + i)) Then report = report & "+" Else report = report & "!"
        i = i + 1
    Loop
    Close #1
    Debug.Print report; i
    ' expect: +++++++++ 9

    Dim a As String, b As String, c As Long
    Open "w.txt" For Output As #1
    Write #1, String(1020, "x"), String(1500, "y") & """z", 42
    Write #1, "a", String(2000, "b")
    Close #1
    Open "w.txt" For Input As #1
    Input #1, a, b, c
    Debug.Print Len(a); Len(b); " "; Right(b, 2); c; a = String(1020, "x")
    ' expect:  1020 1502 "z 42True
    Input #1, a, b
    Debug.Print a; Len(b); EOF(1)
    ' expect: a 2000True
    Close #1
    Open "w.txt" For Input As #1
    s = Input(1021, 1)
    Debug.Print Len(s); " "; Right(s, 1); Seek(1)
    ' expect:  1021 x 1022
    s = Input(LOF(1) - 1021, 1)
    Debug.Print Len(s); EOF(1); InStr(s, "42")
    ' expect:  3520True 1509
    Close #1
End Sub
