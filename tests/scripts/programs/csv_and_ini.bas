'#Language "OVB-COM"
'#Uses "csv_fields.bas"
' A CSV reader with quoted fields, an INI reader that fills a hash table kept in arrays, Write # and Input # of mixed
' values, records of fixed size through Get and Put, and Dir, FileLen and Kill on the files it made.
Option Explicit

Private Const HSIZE As Long = 17
Private keys(0 To HSIZE - 1) As String
Private vals(0 To HSIZE - 1) As Variant
Private used(0 To HSIZE - 1) As Boolean
Private hcount As Long

Function HashOf(ByVal k As String) As Long
    Dim i As Long, h As Long
    For i = 1 To Len(k)
        h = (h * 31 + AscW(Mid$(k, i, 1))) Mod 1000003
    Next
    HashOf = h Mod HSIZE
End Function

Sub HPut(ByVal k As String, ByVal v As Variant)
    Dim slot As Long
    slot = HashOf(k)
    Do While used(slot)
        If keys(slot) = k Then Exit Do
        slot = (slot + 1) Mod HSIZE
    Loop
    If Not used(slot) Then hcount = hcount + 1
    used(slot) = True
    keys(slot) = k
    vals(slot) = v
End Sub

Function HGet(ByVal k As String, Optional ByVal def As Variant = Null) As Variant
    Dim slot As Long, n As Long
    slot = HashOf(k)
    Do While used(slot) And n < HSIZE
        If keys(slot) = k Then
            HGet = vals(slot)
            Exit Function
        End If
        slot = (slot + 1) Mod HSIZE
        n = n + 1
    Loop
    HGet = def
End Function

Sub Main
    Dim f As Integer, path As String, ln As String, parts As Variant
    path = CurDir & "\people.csv"
    f = FreeFile
    Open path For Output As #f
    Print #f, "name,city,amount"
    Print #f, "Ann,""Oslo, NO"",12.50"
    Print #f, """Bob """"B"""" Ray"",Rome,7"
    Print #f, "Cy,,-3.25"
    Close #f
    Debug.Print "len "; FileLen(path)

    Dim total As Currency, rows As Long
    f = FreeFile
    Open path For Input As #f
    Line Input #f, ln
    Do Until EOF(f)
        Line Input #f, ln
        parts = SplitCsv(ln)
        rows = rows + 1
        Debug.Print rows; ": ["; Join(parts, "|"); "] "; UBound(parts) + 1
        total = total + CCur(parts(2))
    Loop
    Close #f
    Debug.Print "total "; total; " "; Format(total, "#,##0.00")

    ' INI file
    path = CurDir & "\app.ini"
    f = FreeFile
    Open path For Output As #f
    Print #f, "; comment"
    Print #f, "[main]"
    Print #f, "title = Demo App"
    Print #f, "count=3"
    Print #f, ""
    Print #f, "[paths]"
    Print #f, "  root = C:\data  "
    Print #f, "count = 9"
    Close #f
    Dim section As String, p As Long
    f = FreeFile
    Open path For Input As #f
    Do While Not EOF(f)
        Line Input #f, ln
        ln = Trim$(ln)
        If Len(ln) = 0 Or Left$(ln, 1) = ";" Then
        ElseIf ln Like "[[]*]" Then
            section = Mid$(ln, 2, Len(ln) - 2)
        Else
            p = InStr(ln, "=")
            If p > 0 Then HPut LCase$(section & "." & Trim$(Left$(ln, p - 1))), Trim$(Mid$(ln, p + 1))
        End If
    Loop
    Close #f
    Debug.Print hcount; " keys"
    Debug.Print HGet("main.title"); "/"; HGet("main.count") + 1; "/"; HGet("paths.root"); "/"; HGet("paths.count")
    Debug.Print IsNull(HGet("main.none")); " "; HGet("x.y", "dflt")

    ' Write # and Input #
    path = CurDir & "\data.txt"
    f = FreeFile
    Open path For Output As #f
    Write #f, "a,b", 42, 3.5, True, #2024-02-29#, Null
    Write #f, "say ""hi""", -0.25
    Close #f
    Dim a As Variant, b As Variant, c As Variant, d As Variant, e As Variant, g As Variant
    f = FreeFile
    Open path For Input As #f
    Input #f, a, b, c, d, e, g
    Debug.Print a; "|"; b; "|"; c; "|"; d; "|"; Format(e, "yyyy-mm-dd"); "|"; IsNull(g)
    Debug.Print TypeName(a); " "; TypeName(b); " "; TypeName(c); " "; TypeName(d); " "; TypeName(e)
    Line Input #f, ln
    Debug.Print ln
    Close #f

    ' Binary Get/Put
    path = CurDir & "\rec.bin"
    Dim li As Long, dd As Double, ss As String * 6, n2 As Integer
    f = FreeFile
    Open path For Binary As #f
    li = -123456: dd = 2.75: ss = "hello": n2 = 77
    Put #f, , li
    Put #f, , dd
    Put #f, , ss
    Put #f, , n2
    Debug.Print "lof "; LOF(f); " loc "; Loc(f)
    li = 0: dd = 0: ss = "": n2 = 0
    Get #f, 1, li
    Get #f, , dd
    Get #f, , ss
    Get #f, , n2
    Close #f
    Debug.Print li; dd; "["; ss; "]"; n2
    Debug.Print Dir(CurDir & "\*.ini"); " "; Dir(CurDir & "\nothing.*") = ""
    Kill CurDir & "\people.csv"
    Debug.Print Dir(CurDir & "\people.csv") = ""
    On Error Resume Next
    Kill CurDir & "\people.csv"
    Debug.Print "kill missing "; Err.Number; " "; Err.Description
End Sub
' expect: len  75
' expect:  1: [Ann|Oslo, NO|12.50]  3
' expect:  2: [Bob "B" Ray|Rome|7]  3
' expect:  3: [Cy||-3.25]  3
' expect: total  16.25 16.25
' expect:  4 keys
' expect: Demo App/ 4/C:\data/9
' expect: True dflt
' expect: a,b| 42| 3.5|True|2024-02-29|True
' expect: String Long Double Boolean Date
' expect: "say ""hi""",-0.25
' expect: lof  20 loc  20
' expect: -123456 2.75[hello ] 77
' expect: app.ini True
' expect: True
' expect: kill missing  10101 File could not be killed.
