'#Language "OVB-COM"
' A gradebook under Option Base 1: records holding fixed-length strings, fixed arrays and nested records, a dynamic
' array of them grown with ReDim Preserve, sorted by whole-record assignment, and the bounds that Array, Split and
' ParamArray keep whatever the Option says; then a Static array, With on an element, byte and fixed-length string
' arrays walked with For Each, and a table of Variants sorted by its first column.
Option Explicit
Option Base 1

Type Score
    Subject As String * 8
    Marks(3) As Integer
End Type

Type Pupil
    Name As String
    Scores(2) As Score
    Average As Double
End Type

Type Cell
    V As Long
    Note As String
End Type

Dim pupils() As Pupil

Function Tally(ByVal k As Integer) As Long
    Static counts(3) As Long
    counts(k) = counts(k) + 1
    Tally = counts(1) * 100 + counts(2) * 10 + counts(3)
End Function

Function Avg(a() As Integer) As Double
    Dim i As Long, t As Long
    For i = LBound(a) To UBound(a)
        t = t + a(i)
    Next
    Avg = t / (UBound(a) - LBound(a) + 1)
End Function

Sub AddPupil(ByVal nm As String, ParamArray m() As Variant)
    Dim n As Long, s As Long, k As Long
    On Error Resume Next
    n = UBound(pupils)
    If Err.Number <> 0 Then n = 0
    On Error GoTo 0
    ReDim Preserve pupils(n + 1)
    pupils(n + 1).Name = nm
    For s = 1 To 2
        pupils(n + 1).Scores(s).Subject = Choose(s, "Maths", "English")
        For k = 1 To 3
            pupils(n + 1).Scores(s).Marks(k) = m((s - 1) * 3 + k - 1)
        Next
    Next
End Sub

Sub Main
    Dim i As Long, s As Long, tot As Double
    Dim fixed(3) As Long
    Debug.Print LBound(fixed); UBound(fixed)
    AddPupil "Ann", 80, 90, 70, 60, 65, 70
    AddPupil "Bob", 50, 55, 60, 90, 95, 100
    AddPupil "Cy", 100, 100, 100, 0, 0, 3
    Debug.Print LBound(pupils); UBound(pupils)
    For i = 1 To UBound(pupils)
        tot = 0
        For s = 1 To 2
            tot = tot + Avg(pupils(i).Scores(s).Marks)
        Next
        pupils(i).Average = tot / 2
        Debug.Print pupils(i).Name; ":"; pupils(i).Scores(1).Subject; "|"; Format(pupils(i).Average, "0.00")
    Next
    ' sort by average, descending, records assigned whole
    Dim j As Long, t As Pupil
    For i = 1 To UBound(pupils) - 1
        For j = i + 1 To UBound(pupils)
            If pupils(j).Average > pupils(i).Average Then
                t = pupils(i): pupils(i) = pupils(j): pupils(j) = t
            End If
        Next
    Next
    For i = 1 To UBound(pupils)
        Debug.Print i; pupils(i).Name; Len(pupils(i).Scores(2).Subject); pupils(i).Scores(2).Marks(3)
    Next
    ' copy is independent
    t = pupils(1)
    t.Scores(1).Marks(1) = -1
    Debug.Print pupils(1).Scores(1).Marks(1); t.Scores(1).Marks(1)
    Dim v As Variant
    v = Array(1, 2, 3)
    Debug.Print LBound(v); UBound(v)
    v = Split("a b c")
    Debug.Print LBound(v); UBound(v)
    Dim m(2, 3) As Double
    Debug.Print UBound(m, 1); UBound(m, 2); LBound(m, 2)
    Erase fixed
    Debug.Print fixed(1); UBound(fixed)
    Erase pupils
    On Error Resume Next
    Debug.Print UBound(pupils)
    Debug.Print Err.Number
    On Error GoTo 0
    More
End Sub

Sub More
    Dim i As Long, t As Long
    Dim cells(2, 2) As Cell
    t = Tally(1): t = Tally(3): t = Tally(3)
    Debug.Print t
    With cells(2, 1)
        .V = 5
        .Note = "hello"
        Mid(.Note, 1, 1) = "J"
    End With
    Debug.Print cells(2, 1).Note; cells(2, 1).V
    Dim s(2) As String
    s(1) = "abcd"
    Mid(s(1), 2, 2) = "XY"
    Debug.Print s(1)
    Dim b() As Byte
    b = "AB"
    Debug.Print LBound(b); UBound(b); b(0); b(1); b(2)
    b(0) = 67
    Dim txt As String
    txt = b
    Debug.Print txt
    b = StrConv("hey", vbFromUnicode)
    Debug.Print UBound(b); b(2)
    Dim x As Variant, tot As Long
    For Each x In b
        tot = tot + x
    Next
    Debug.Print tot
    Dim fl(2) As String * 2, out As String
    fl(1) = "a": fl(2) = "bcd"
    For Each x In fl
        out = out & "[" & x & "]"
    Next
    Debug.Print out; Len(out)
    Dim grid(3, 2) As Variant, r As Long, c As Long
    For r = 1 To 3
        grid(r, 1) = Choose(r, "pear", "fig", "apple")
        grid(r, 2) = r * 11
    Next
    Dim a As Long, bb As Long, tmp As Variant
    For a = 1 To 2
        For bb = a + 1 To 3
            If grid(bb, 1) < grid(a, 1) Then
                For c = 1 To 2
                    tmp = grid(a, c): grid(a, c) = grid(bb, c): grid(bb, c) = tmp
                Next
            End If
        Next
    Next
    For r = 1 To 3
        Debug.Print grid(r, 1); grid(r, 2)
    Next
End Sub

' expect:  1 3
' expect:  1 3
' expect: Ann:Maths   |72.50
' expect: Bob:Maths   |75.00
' expect: Cy:Maths   |50.50
' expect:  1Bob 8 100
' expect:  2Ann 8 70
' expect:  3Cy 8 3
' expect:  50-1
' expect:  0 2
' expect:  0 2
' expect:  2 3 1
' expect:  0 3
' expect:  10023
' expect:  102
' expect: Jello 5
' expect: aXYd
' expect:  0 3 65 0 66
' expect: CB
' expect:  2 121
' expect:  326
' expect: [a ][bc] 8
' expect: apple 33
' expect: fig 22
' expect: pear 11
