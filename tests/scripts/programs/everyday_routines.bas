'#Language "OVB-COM"
' Everyday routines in one run: date arithmetic and formats, number formats, Like, Eval, a regular expression and the
' file system object; Currency and Decimal division, rounding conversions and integer division; errors trapped in a
' called Function, raised again from a handler, and resumed at the next line; and a table written with Write #, read
' back with Input # into a two-dimensional Variant array, and split into its lines.
Option Explicit
Dim trace As String
Function Item(a() As Long, ByVal i As Long) As Long
    Item = a(i)
    trace = trace & "after;"
End Function
Function Safe(a() As Long, ByVal i As Long) As Variant
    On Error GoTo Bad
    Safe = Item(a, i)
    Exit Function
Bad:
    Safe = "err" & Err.Number
    Err.Clear
End Function
Sub Level2()
    Err.Raise 1001, "Level2", "deep"
End Sub
Sub Level1()
    On Error GoTo H
    Level2
    Debug.Print "not here"
    Exit Sub
H:
    Err.Raise Err.Number + 1, "Level1", Err.Description & " via 1"
End Sub
Sub Main
    Routines
    Errors
    Table
End Sub

Sub Routines
    Dim d As Date
    d = DateSerial(2024, 1, 31)
    Debug.Print Format(DateAdd("m", 1, d), "dd mmm yyyy"); " "; Format(DateAdd("yyyy", 1, #2024-02-29#), "yyyy-mm-dd")
    Debug.Print DateDiff("m", #2024-01-31#, #2024-02-01#); DateDiff("ww", #2024-01-01#, #2024-03-01#); DateDiff("yyyy", #2023-12-31#, #2024-01-01#)
    Debug.Print Format(#2024-07-04 15:05:09#, "dddd, mmmm d, yyyy hh:nn:ss AM/PM")
    Debug.Print Weekday(#2024-07-04#); WeekdayName(5); MonthName(2, True); DatePart("q", #2024-08-01#)
    Debug.Print Format(1234567.891, "#,##0.00"); " "; Format(0.5, "0%"); " "; Format(-27.456, "0.00;(0.00)"); " "; Format(42, "00000")
    Debug.Print "abc" Like "a*"; "a1c" Like "a#c"; "abc" Like "a[!b]c"; "ABC" Like "[A-C][A-C]?"
    Debug.Print Eval("2 + 3 * 4"); Eval("Len(""hello"")")
    Dim re As Object, m As Object, ms As Object
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "(\d+)-(\d+)"
    re.Global = True
    Set ms = re.Execute("10-20, 30-40")
    Debug.Print ms.Count; ms(1).SubMatches(0); re.Replace("1-2", "$2-$1")
    Dim fso As Object
    Set fso = CreateObject("Scripting.FileSystemObject")
    Debug.Print fso.GetExtensionName("a\b.txt"); fso.FolderExists(CurDir)
    Dim c As Currency, dd As Variant
    c = 1 / 3
    dd = CDec(1) / CDec(3)
    Debug.Print c; dd; CInt(2.5); CInt(3.5); CLng(-2.5); Fix(-2.7); Int(-2.7)
    Debug.Print 7 \ 2; -7 \ 2; 7 Mod -3; -7 Mod 3; 2 ^ 10; 10 / 4
    Debug.Print InStr(1, "Hello World", "o"); InStrRev("Hello World", "o"); InStr(5, "aXbXc", "X")
    Debug.Print StrReverse("abc"); UCase("mixed"); Space(2) & "|"; String(3, "ab"); Left("abc", 5); Mid("abcdef", 3)
End Sub

Sub Errors
    Dim a(1 To 3) As Long
    a(2) = 20
    Debug.Print Safe(a, 2); " "; Safe(a, 9); " "; trace
    On Error Resume Next
    Level1
    Debug.Print Err.Number; Err.Source; " "; Err.Description
    Err.Clear
    Dim x As Long
    x = Item(a, 0)
    Debug.Print "next line"; Err.Number; x; " "; trace
    On Error GoTo Outer
    Dim n As Integer
    n = 0
    Debug.Print 10 \ n
    Debug.Print "resumed"; n
    Exit Sub
Outer:
    Debug.Print "caught"; Err.Number; " "; Err.Description
    n = 5
    Resume Next
End Sub

Sub Table
    Dim f As Integer, p As String, r As Long, c As Long
    Dim t(1 To 3, 1 To 3) As Variant, back(1 To 3, 1 To 3) As Variant
    p = CurDir & "\grid.csv"
    For r = 1 To 3
        t(r, 1) = "row " & r
        t(r, 2) = r * 1.5
        t(r, 3) = (r Mod 2 = 0)
    Next
    f = FreeFile
    Open p For Output As #f
    For r = 1 To 3
        Write #f, t(r, 1), t(r, 2), t(r, 3)
    Next
    Print #f, "a"; "b"; "c"
    Print #f, 1; -2; "x"
    Close #f
    Open p For Input As #f
    For r = 1 To 3
        For c = 1 To 3
            Input #f, back(r, c)
        Next
    Next
    Dim l1 As String, l2 As String
    Line Input #f, l1
    Line Input #f, l2
    Debug.Print EOF(f)
    Close #f
    For r = 1 To 3
        Debug.Print back(r, 1); "|"; back(r, 2); "|"; back(r, 3); "|"; TypeName(back(r, 2)); TypeName(back(r, 3))
    Next
    Debug.Print "["; l1; "]["; l2; "]"
    Open p For Input As #f
    Dim whole As String
    whole = Input(LOF(f), f)
    Close #f
    Dim lines() As String
    lines = Split(whole, vbCrLf)
    Debug.Print UBound(lines); lines(0); " "; lines(2)
    Kill p
End Sub

' expect: 29 Feb 2024 2025-02-28
' expect:  1 8 1
' expect: Thursday, July 4, 2024 03:05:09 PM
' expect:  5ThursdayFeb 3
' expect: 1,234,567.89 50% (27.46) 00042
' expect: TrueTrueFalseTrue
' expect:  14 5
' expect:  2302-1
' expect: txtTrue
' expect:  0.3333 0.3333333333333333333333333333 2 4-2-2-3
' expect:  3-3 1-1 1024 2.5
' expect:  5 8 0
' expect: cbaMIXED  |aaaabccdef
' expect:  20 err10023 after;
' expect:  1002Level1 deep via 1
' expect: next line 10023 0 after;
' expect: caught 10061 Divide by zero.
' expect: resumed 5
' expect: True
' expect: row 1| 1.5|False|DoubleBoolean
' expect: row 2| 3|True|LongBoolean
' expect: row 3| 4.5|False|DoubleBoolean
' expect: [abc][ 1-2x]
' expect:  5"row 1",1.5,#FALSE# "row 3",4.5,#FALSE#
