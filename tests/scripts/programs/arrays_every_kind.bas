'#Language "OVB-COM"
' Arrays of every kind of element in one program: elements passed ByRef, a Variant grown ByRef with ReDim Preserve,
' For Each over a two-dimensional array in storage order, records swapped inside a two-dimensional array, a Static
' array returned each call, arrays of arrays changed in place, Currency, Decimal, Date and Boolean arrays, records
' that nest dynamic arrays of records copied whole, permutations built on Split, a histogram with its statistics,
' overflow in array elements, shrinking and moving bounds under Preserve, and records and arrays through files.
Option Explicit

Type Pt2
    X As Long
    Y As Long
End Type

Sub Inc(ByRef n As Long)
    n = n + 1
End Sub

Sub Grow(v As Variant, ByVal n As Long)
    ReDim Preserve v(n)
    v(n) = n * 10
End Sub

Sub Move(p As Pt2, ByVal dx As Long)
    p.X = p.X + dx
End Sub

Function Stamp() As Long()
    Static hist() As Long, n As Long
    ReDim Preserve hist(n)
    hist(n) = n * n
    n = n + 1
    Stamp = hist
End Function

Type Line_
    Qty As Long
    Sku As String
End Type
Type Order
    Id As Long
    Lines() As Line_
    Tags(1 To 2) As String
End Type
Type Book_
    Orders() As Order
End Type

Function Total(o As Order) As Long
    Dim i As Long
    For i = LBound(o.Lines) To UBound(o.Lines)
        Total = Total + o.Lines(i).Qty
    Next
End Function

Function Perm(ByVal s As String) As String
    Dim i As Long
    If Len(s) <= 1 Then Perm = s: Exit Function
    For i = 1 To Len(s)
        Dim rest As String, sub_ As Variant, p As Variant
        rest = Left(s, i - 1) & Mid(s, i + 1)
        For Each p In Split(Perm(rest), ",")
            Perm = Perm & IIf(Len(Perm) > 0, ",", "") & Mid(s, i, 1) & p
        Next
    Next
End Function

Type Rec
    Id As Integer
    Name As String * 6
    Vals(1 To 3) As Single
End Type

Sub Main
    Elements
    Nesting
    Histogram
    Files
End Sub

Sub Elements
    Dim a(1 To 3) As Long, i As Long
    Inc a(2): Inc a(2)
    Debug.Print a(1); a(2); a(3)
    Dim v As Variant
    v = Array(1, 2)
    Grow v, 3
    Debug.Print UBound(v); v(3); IsEmpty(v(2)); TypeName(v)
    Dim g(0 To 1, 0 To 2) As Integer, x As Variant, s As String
    For i = 0 To 5
        g(i Mod 2, i \ 2) = i
    Next
    For Each x In g
        s = s & x
    Next
    Debug.Print s
    Dim pts(1 To 2, 1 To 2) As Pt2
    pts(2, 1).X = 5
    Move pts(2, 1), 3
    Debug.Print pts(2, 1).X
    Dim tmp As Pt2
    tmp = pts(2, 1)
    pts(2, 1) = pts(1, 1)
    pts(1, 1) = tmp
    Debug.Print pts(1, 1).X; pts(2, 1).X
    Dim h() As Long
    h = Stamp(): h = Stamp(): h = Stamp()
    Debug.Print UBound(h); h(2)
    Dim w As Variant
    w = Array(Array(1, 2), Array(3, Array(4, 5)))
    w(1)(1)(0) = 40
    Debug.Print w(1)(1)(0); w(1)(1)(1); UBound(w(1)(1))
    Dim cu(2) As Currency, de As Variant, dt(1) As Date, b(1) As Boolean
    cu(0) = 1.23456: cu(1) = 2.5
    Debug.Print cu(0); cu(0) + cu(1); TypeName(cu)
    de = Array(CDec("0.1"), CDec("0.2"))
    Debug.Print de(0) + de(1); TypeName(de(0))
    dt(0) = #2024-02-28#
    dt(1) = DateAdd("d", 2, dt(0))
    Debug.Print Format(dt(1), "yyyy-mm-dd"); DateDiff("d", dt(0), dt(1)); TypeName(dt)
    For Each x In b
        Debug.Print x;
    Next
    Debug.Print
    Dim z As Variant
    z = Array()
    Debug.Print UBound(z); LBound(z); IsArray(z)
    ReDim z(1 To 2, 1 To 3)
    z(2, 3) = "end"
    ReDim Preserve z(1 To 2, 1 To 4)
    Debug.Print z(2, 3); UBound(z, 2); VarType(z) = vbArray + vbVariant
    On Error Resume Next
    Debug.Print UBound(z, 0)
    Debug.Print "dim0"; Err.Number
    Err.Clear
End Sub

Sub Nesting
    Dim bk As Book_, o As Order, copy As Book_, i As Long
    ReDim bk.Orders(1 To 2)
    For i = 1 To 2
        bk.Orders(i).Id = i
        ReDim bk.Orders(i).Lines(0 To i)
        bk.Orders(i).Lines(i).Qty = i * 10
        bk.Orders(i).Lines(0).Qty = 1
        bk.Orders(i).Tags(1) = "t" & i
    Next
    copy = bk
    copy.Orders(2).Lines(2).Qty = 999
    ReDim Preserve copy.Orders(2).Lines(0 To 5)
    Debug.Print Total(bk.Orders(2)); Total(copy.Orders(2)); UBound(bk.Orders(2).Lines); UBound(copy.Orders(2).Lines)
    o = bk.Orders(1)
    ReDim Preserve bk.Orders(1 To 3)
    bk.Orders(3) = o
    bk.Orders(3).Id = 3
    Debug.Print bk.Orders(3).Tags(1); Total(bk.Orders(3)); bk.Orders(1).Id; bk.Orders(3).Id
    Debug.Print Perm("abc")
    Dim e As Order
    On Error Resume Next
    Debug.Print Total(e)
    Debug.Print "empty"; Err.Number
    Err.Clear
End Sub

Sub Histogram
    Dim data() As Double, i As Long, n As Long
    Dim raw As Variant
    raw = Split("3.5 7.25 1 9.75 4 4 6.5 2.25 8 5.5 0.5 10", " ")
    ReDim data(1 To UBound(raw) + 1)
    For i = 0 To UBound(raw)
        data(i + 1) = CDbl(raw(i))
    Next
    Dim bins(0 To 4) As Integer, b As Integer
    For i = LBound(data) To UBound(data)
        b = Int(data(i) / 2.5)
        If b > 4 Then b = 4
        bins(b) = bins(b) + 1
    Next
    For b = 0 To 4
        Debug.Print Format(b * 2.5, "0.0"); "-"; Format((b + 1) * 2.5, "0.0"); " "; String(bins(b), "*"); " "; bins(b)
    Next
    Dim sum As Double, mean As Double, sq As Double
    For i = 1 To UBound(data)
        sum = sum + data(i)
    Next
    mean = sum / UBound(data)
    For i = 1 To UBound(data)
        sq = sq + (data(i) - mean) ^ 2
    Next
    Debug.Print Format(sum, "0.00"); " "; Format(mean, "0.00"); " "; Format(Sqr(sq / (UBound(data) - 1)), "0.00")
    Debug.Print Round(2.5); Round(3.5); Round(-2.5); Round(0.125, 2)
    Dim cur() As Currency
    ReDim cur(2)
    cur(0) = 922337203685477@
    On Error Resume Next
    cur(1) = cur(0) * 10
    Debug.Print "ovf"; Err.Number; cur(1)
    Err.Clear
    Dim ints(1) As Integer
    ints(0) = 32767
    ints(1) = ints(0) + 1
    Debug.Print "int"; Err.Number; ints(1)
    Err.Clear
    On Error GoTo 0
    Dim e As Variant
    e = Split("")
    Debug.Print LBound(e); UBound(e); "["; Join(e, ","); "]"
    ReDim Preserve data(1 To 3)
    Debug.Print UBound(data); data(3)
    Erase data
    ReDim Preserve data(2 To 4)
    data(4) = 1.5
    Debug.Print LBound(data); data(4)
    Dim s2() As String
    ReDim s2(1 To 2, 1 To 3)
    s2(2, 3) = "k"
    ReDim Preserve s2(1 To 2, 1 To 1)
    On Error Resume Next
    Debug.Print s2(2, 3)
    Debug.Print "shrunk"; Err.Number; UBound(s2, 2)
    Err.Clear
    ReDim Preserve s2(1 To 2, 0 To 1)
    Debug.Print "lower"; Err.Number; LBound(s2, 2)
End Sub

Sub Files
    Dim f As Integer, i As Long, path As String
    path = CurDir & "\recs.dat"
    Dim r(1 To 3) As Rec, back As Rec
    For i = 1 To 3
        r(i).Id = i * 100
        r(i).Name = "n" & i
        r(i).Vals(2) = i / 4
    Next
    f = FreeFile
    Open path For Random As #f Len = Len(r(1))
    For i = 1 To 3
        Put #f, i, r(i)
    Next
    Get #f, 2, back
    Close #f
    Debug.Print Len(r(1)); FileLen(path); back.Id; "["; back.Name; "]"; back.Vals(2)
    Dim nums(4) As Long, got(4) As Long
    For i = 0 To 4
        nums(i) = i * i
    Next
    f = FreeFile
    Open path For Binary As #f
    Put #f, 1, nums
    Close #f
    Debug.Print FileLen(path)
    Open path For Binary As #f
    Get #f, 1, got
    Close #f
    Debug.Print got(4); got(1)
    Dim words() As String, line_ As Variant, items(2) As Variant
    Open path For Output As #f
    Write #f, "alpha", 2, #2024-05-06#, True
    Print #f, "one two  three"
    Close #f
    Open path For Input As #f
    Input #f, items(0), items(1), items(2), line_
    Line Input #f, line_
    Close #f
    Debug.Print items(0); "|"; items(1); "|"; TypeName(items(2)); "|"; line_
    words = Split(line_, " ")
    Debug.Print UBound(words); "["; words(2); "]"
    Kill path
    Debug.Print Dir(path) = ""
    Dim dyn() As Integer
    ReDim dyn(2)
    dyn(0) = 7: dyn(1) = 8: dyn(2) = 9
    Open path For Binary As #f
    Put #f, , dyn
    Close #f
    Debug.Print FileLen(path)
    Erase dyn
    ReDim dyn(1)
    Open path For Binary As #f
    Get #f, 1, dyn
    Close #f
    Debug.Print dyn(0); dyn(1)
    Kill path
End Sub

' expect:  0 2 0
' expect:  3 30TrueVariant()
' expect: 012345
' expect:  8
' expect:  8 0
' expect:  2 4
' expect:  40 5 1
' expect:  1.2346 3.7346Currency()
' expect:  0.3Decimal
' expect: 2024-03-01 2Date()
' expect: FalseFalse
' expect: -1 0True
' expect: end 4True
' expect: dim0 10023
' expect:  21 1000 2 5
' expect: t1 11 1 3
' expect: abc,acb,bac,bca,cab,cba
' expect: empty 10023
' expect: 0.0-2.5 ***  3
' expect: 2.5-5.0 ***  3
' expect: 5.0-7.5 ***  3
' expect: 7.5-10.0 **  2
' expect: 10.0-12.5 *  1
' expect: 62.25 5.19 3.19
' expect:  2 4-2 0.12
' expect: ovf 10062 0
' expect: int 10062 0
' expect:  0-1[]
' expect:  3 1
' expect:  2 1.5
' expect: shrunk 10023 1
' expect: lower 10023 1
' expect:  20 60 200[n2    ] 0.5
' expect:  60
' expect:  16 1
' expect: alpha| 2|Date|one two  three
' expect:  3[]
' expect: True
' expect:  6
' expect:  7 8
