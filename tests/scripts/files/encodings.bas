'#Language "OVB-COM"
'#Uses "bytes.bas"

Sub Emit(path As String, text As String, appending As Boolean)
    If appending Then Open path For Append As #1 Else Open path For Output As #1
    Print #1, text;
    Close #1
    Debug.Print BytesOf(path)
End Sub

Sub Main
    Dim utf8 As String, s As String
    utf8 = ChrW(&HEF) & ChrW(&HBB) & ChrW(&HBF)

    Open "le.txt" For Output As #1
    Print #1, ChrW(&HFEFF); "ab"
    Close #1
    Debug.Print BytesOf("le.txt")       ' expect: FF FE 61 00 62 00 0D 00 0A 00
    Debug.Print CStr(FileLen("le.txt")) ' expect: 4

    ' Appending keeps the file's encoding, whatever mark the text has or lacks.
    Emit "le.txt", "c", True                 ' expect: FF FE 61 00 62 00 0D 00 0A 00 63 00
    Emit "be.txt", ChrW(&HFFFE) & "a", False ' expect: FE FF 00 61
    Emit "be.txt", ChrW(&HFEFF) & "b", True  ' expect: FE FF 00 61 00 62
    Emit "u8.txt", utf8 & ChrW(&HE9), False  ' expect: EF BB BF C3 A9
    Emit "u8.txt", ChrW(&HFEFF) & "x", True  ' expect: EF BB BF C3 A9 78
    Emit "new.txt", ChrW(&HE9), True         ' expect: E9

    ' A surrogate pair may come in two writes. Positions of a UTF-8 file that is written count bytes.
    Open "u8.txt" For Append As #1
    Print #1, ChrW(&HD83D);
    Print #1, ChrW(&HDE00);
    Debug.Print LOF(1); Seek(1)         ' expect:  10 11
    Close #1

    ' When it is read they count characters, and a last field needs no line end.
    Open "u8.txt" For Input As #1
    Debug.Print LOF(1); AscW(Input(1, 1)); Loc(1) ' expect:  4 233 1
    Input #1, s
    Debug.Print CStr(s = "x" & ChrW(&HD83D) & ChrW(&HDE00)); EOF(1) ' expect: TrueTrue
    Seek #1, 2
    Debug.Print Input(1, 1)             ' expect: x
    Close #1

    Open "be.txt" For Input As #1
    Seek #1, 2
    Debug.Print Input(1, 1); Seek(1); LOF(1) ' expect: b 3 2
    Close #1

    ' An ANSI file takes the code page of the thread's locale, where a character may need two bytes.
    Dim locale As Long
    locale = GetLocale
    SetLocale 1041
    Emit "ja.txt", ChrW(&H3042) & "a" & ChrW(&H3044) & vbCrLf, False ' expect: 82 A0 61 82 A2 0D 0A
    Open "ja.txt" For Input As #1
    Line Input #1, s
    Debug.Print LOF(1); EOF(1)          ' expect:  7True
    Close #1
    SetLocale locale
    Debug.Print CStr(s = ChrW(&H3042) & "a" & ChrW(&H3044)) ' expect: True
End Sub
