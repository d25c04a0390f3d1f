'#Language "OVB-COM"
'#Uses "../files/bytes.bas"
' Text files as users write and read them: Write # and Input # of texts with commas and quotes, numbers, dates,
' truth values, Null, Empty and error values; Line Input # over CR LF, lone LF, lone CR and a missing last line end;
' the bytes that Print # writes; Input # into typed variables and its errors; Ctrl+Z and a UTF-8 file with its mark.
Option Explicit

Sub Main
    Dim f As Integer, ln As String, n As Integer, i As Integer
    f = FreeFile
    Open "w.txt" For Output As #f
    Write #f, "a, ""quoted"" b", 12, -3.25, 1E+20, True, False, Null, #5/6/2024 1:14:15 PM#, #7/8/2024#
    Write #f,
    Write #f, "", Empty, CVErr(7), CCur(1.5), CByte(200)
    Write #f, "x"
    Write #f, "y"
    Close #f
    Open "w.txt" For Input As #f
    Do Until EOF(f)
        Line Input #f, ln
        n = n + 1
        Debug.Print n; ">"; ln; "<"
    Loop
    Close #f
    ' expect:  1>"a, ""quoted"" b",12,-3.25,1E+20,#TRUE#,#FALSE#,#NULL#,#5/6/2024 1:14:15 PM#,#7/8/2024#<
    ' expect:  2><
    ' expect:  3>"",,#ERROR 7#,1.5,200<
    ' expect:  4>"x"<
    ' expect:  5>"y"<

    Dim v(1 To 9) As Variant
    Open "w.txt" For Input As #f
    Input #f, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9)
    For i = 1 To 9
        Debug.Print i; TypeName(v(i)); " "; v(i)
    Next
    ' expect:  1String a, "quoted" b
    ' expect:  2Long  12
    ' expect:  3Double -3.25
    ' expect:  4Double  1E+20
    ' expect:  5Boolean True
    ' expect:  6Boolean False
    ' expect:  7Null Null
    ' expect:  8Date 5/6/2024 1:14:15 PM
    ' expect:  9Date 7/8/2024
    Dim e1 As Variant, e2 As Variant, e3 As Variant, e4 As Variant, e5 As Variant
    Input #f, e1
    Debug.Print "blank line: "; TypeName(e1)
    ' expect: blank line: Empty
    Input #f, e1, e2, e3, e4, e5
    Debug.Print TypeName(e1); "|"; TypeName(e2); "|"; TypeName(e3); "|"; TypeName(e4); e4; "|"; TypeName(e5); e5
    ' expect: String|Empty|Error|Double 1.5|Long 200
    Dim s1 As String, s2 As String
    Input #f, s1, s2
    Debug.Print s1; s2; EOF(f)
    ' expect: xyTrue
    Close #f

    Open "mixed.txt" For Output As #f
    Print #f, "one" & vbCrLf & "two" & vbLf & "three" & vbCr & "four";
    Close #f
    Debug.Print BytesOf("mixed.txt")
    ' expect: 6F 6E 65 0D 0A 74 77 6F 0A 74 68 72 65 65 0D 66 6F 75 72
    Open "mixed.txt" For Input As #f
    Do While Not EOF(f)
        Line Input #f, ln
        Debug.Print "["; Replace(ln, vbLf, "\n"); "]"; Len(ln)
    Loop
    ' expect: [one] 3
    ' expect: [two\nthree] 9
    ' expect: [four] 4
    On Error Resume Next
    Line Input #f, ln
    Debug.Print Err.Number; Err.Description
    ' expect:  10053Attempt to read past end-of-file.
    On Error GoTo 0
    Close #f

    Open "p.txt" For Output As #f
    Print #f, 1; -2; 3.5; "x"; True; Null; #1/2/2024#; Empty; "y"
    Print #f, "a"; Space(3); "b"
    Print #f,
    Close #f
    Debug.Print BytesOf("p.txt")
    ' expect: 20 31 2D 32 20 33 2E 35 78 54 72 75 65 4E 75 6C 6C 31 2F 32 2F 32 30 32 34 79 0D 0A 61 20 20 20 62 0D 0A 0D 0A

    Dim fx As String * 4, k As Integer, l As Long, d As Date, s As String, bo As Boolean, db As Double
    Open "h.txt" For Output As #f
    Print #f, "abcdefg"
    Print #f, "  12  ,  -7 , 3.25,#2024-01-15#, 99999, ""q"" , #FALSE#"
    Print #f, "1e3,&H10, 4.5 x"
    Close #f
    Open "h.txt" For Input As #f
    Debug.Print FileAttr(f, 1)
    ' expect:  1
    Line Input #f, fx
    Debug.Print "["; fx; "]"
    ' expect: [abcd]
    Input #f, k, l, db, d, s, s, bo
    Debug.Print k; l; db; " "; Format(d, "yyyy-mm-dd"); "|"; s; "|"; bo
    ' expect:  12-7 3.25 2024-01-15|q|False
    Input #f, db, l
    Debug.Print db; l
    ' expect:  1000 16
    On Error Resume Next
    Input #f, db
    Debug.Print Err.Number; db
    ' expect:  10055 1000
    Err.Clear
    Close #f
    Open "h.txt" For Input As #f
    Line Input #f, s
    Input #f, k, k, k, k
    Debug.Print Err.Number; k
    ' expect:  10062 3
    Err.Clear
    Close #f
    Open "h.txt" For Append As #f
    Debug.Print EOF(f)
    Debug.Print Err.Number; Err.Description
    ' expect:  10048File not opened with read access.
    Err.Clear
    Close #f
    On Error GoTo 0

    ' Ctrl+Z ends the data of a text file read for input.
    Open "z.txt" For Output As #f
    Print #f, "one" & Chr(26) & "two"
    Close #f
    Open "z.txt" For Input As #f
    Line Input #f, s
    Debug.Print s; EOF(f); LOF(f)
    ' expect: oneTrue 9
    Close #f

    ' The first text written decides the encoding: a UTF-8 mark makes a UTF-8 file.
    Open "u.txt" For Output As #f
    Print #f, Chr(239) & Chr(187) & Chr(191) & "h" & ChrW(233) & "llo"
    Print #f, "w" & ChrW(246) & "rld";
    Close #f
    Debug.Print BytesOf("u.txt")
    ' expect: EF BB BF 68 C3 A9 6C 6C 6F 0D 0A 77 C3 B6 72 6C 64
    Debug.Print FileLen("u.txt")
    ' expect:  12
    Open "u.txt" For Input As #f
    Line Input #f, s
    Debug.Print LOF(f); Len(s); AscW(Mid(s, 2, 1)); Seek(f);
    Line Input #f, s
    Debug.Print AscW(Mid(s, 2, 1)); EOF(f)
    ' expect:  12 5 233 8 246True
    Close #f
End Sub
