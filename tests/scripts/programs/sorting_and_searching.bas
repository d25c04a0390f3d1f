'#Language "OVB-COM"
'#Uses "long_sort.bas"
' Sorting and searching as users write them: quicksort of Longs, merge sort of Strings without regard to case, heap
' sort of Doubles, binary search with Select Case, and an insertion sort of records, on arrays of several bounds.
Option Explicit

Type Person
    Name As String
    Age As Integer
    Score As Double
End Type

Sub MergeSortS(a() As String, ByVal lo As Long, ByVal hi As Long, tmp() As String)
    Dim m As Long, i As Long, j As Long, k As Long
    If lo >= hi Then Exit Sub
    m = (lo + hi) \ 2
    MergeSortS a, lo, m, tmp
    MergeSortS a, m + 1, hi, tmp
    i = lo: j = m + 1: k = lo
    While i <= m And j <= hi
        If StrComp(a(i), a(j), vbTextCompare) <= 0 Then
            tmp(k) = a(i): i = i + 1
        Else
            tmp(k) = a(j): j = j + 1
        End If
        k = k + 1
    Wend
    While i <= m
        tmp(k) = a(i): i = i + 1: k = k + 1
    Wend
    While j <= hi
        tmp(k) = a(j): j = j + 1: k = k + 1
    Wend
    For k = lo To hi
        a(k) = tmp(k)
    Next k
End Sub

Sub SiftDown(a() As Double, ByVal start As Long, ByVal last As Long)
    Dim root As Long, child As Long, t As Double
    root = start
    Do While root * 2 + 1 <= last
        child = root * 2 + 1
        If child + 1 <= last Then
            If a(child) < a(child + 1) Then child = child + 1
        End If
        If a(root) < a(child) Then
            t = a(root): a(root) = a(child): a(child) = t
            root = child
        Else
            Exit Do
        End If
    Loop
End Sub

Sub HeapSortD(a() As Double)
    Dim n As Long, s As Long, e As Long, t As Double
    n = UBound(a) - LBound(a) + 1
    For s = (n - 2) \ 2 To 0 Step -1
        SiftDown a, s, n - 1
    Next
    For e = n - 1 To 1 Step -1
        t = a(0): a(0) = a(e): a(e) = t
        SiftDown a, 0, e - 1
    Next
End Sub

Function BinSearch(a() As Long, ByVal x As Long) As Long
    Dim lo As Long, hi As Long, m As Long
    lo = LBound(a): hi = UBound(a)
    BinSearch = -1
    Do While lo <= hi
        m = lo + (hi - lo) \ 2
        Select Case a(m)
            Case x
                BinSearch = m
                Exit Function
            Case Is < x
                lo = m + 1
            Case Else
                hi = m - 1
        End Select
    Loop
End Function

Sub SortPeople(p() As Person)
    Dim i As Long, j As Long, t As Person
    For i = LBound(p) + 1 To UBound(p)
        t = p(i)
        j = i - 1
        Do While j >= LBound(p)
            If p(j).Score >= t.Score Then Exit Do
            p(j + 1) = p(j)
            j = j - 1
        Loop
        p(j + 1) = t
    Next
End Sub

Function JoinL(a() As Long) As String
    Dim i As Long, s As String
    For i = LBound(a) To UBound(a)
        If i > LBound(a) Then s = s & ","
        s = s & a(i)
    Next
    JoinL = s
End Function

Sub Main
    Dim a() As Long, i As Long, n As Long
    Rnd -1
    Randomize 42
    n = 20
    ReDim a(1 To n)
    For i = 1 To n
        a(i) = Int(Rnd * 1000) - 500
    Next
    Dim first As String
    first = JoinL(a)
    Rnd -1
    Randomize 42
    Dim same As Boolean
    same = True
    For i = 1 To n
        If a(i) <> Int(Rnd * 1000) - 500 Then same = False
    Next
    Debug.Print "repeat: "; same
    QuickSort a, 1, n
    Dim ok As Boolean
    ok = True
    For i = 2 To n
        If a(i - 1) > a(i) Then ok = False
    Next
    Debug.Print "quick sorted: "; ok
    Debug.Print BinSearch(a, a(7)) = 7 Or a(BinSearch(a, a(7))) = a(7); BinSearch(a, 10000)

    Dim b() As Long
    ReDim b(0 To 9)
    For i = 0 To 9
        b(i) = (i * 7 + 3) Mod 10
    Next
    Debug.Print JoinL(b)
    QuickSort b, 0, 9
    Debug.Print JoinL(b)
    Debug.Print BinSearch(b, 6); BinSearch(b, 11)

    Dim w() As String, tmp() As String
    w = Split("pear,Apple,fig,banana,apple,Cherry,date,Elder", ",")
    ReDim tmp(LBound(w) To UBound(w))
    MergeSortS w, LBound(w), UBound(w), tmp
    Debug.Print Join(w, " ")

    Dim d(0 To 7) As Double
    d(0) = 3.5: d(1) = -1.25: d(2) = 1E+20: d(3) = 0: d(4) = -7E-3: d(5) = 2.5: d(6) = 2.5: d(7) = 100
    HeapSortD d
    Dim s As String
    For i = 0 To 7
        s = s & CStr(d(i)) & " "
    Next
    Debug.Print RTrim(s)

    Dim ps(1 To 4) As Person
    ps(1).Name = "Ann": ps(1).Age = 30: ps(1).Score = 71.5
    ps(2).Name = "Bob": ps(2).Age = 25: ps(2).Score = 88
    ps(3).Name = "Cy": ps(3).Age = 41: ps(3).Score = 71.5
    ps(4).Name = "Dee": ps(4).Age = 19: ps(4).Score = 93.25
    SortPeople ps
    For i = 1 To 4
        With ps(i)
            Debug.Print .Name; " "; .Age; " "; Format(.Score, "0.00")
        End With
    Next
End Sub
' expect: repeat: True
' expect: quick sorted: True
' expect: True-1
' expect: 3,0,7,4,1,8,5,2,9,6
' expect: 0,1,2,3,4,5,6,7,8,9
' expect:  6-1
' expect: Apple apple banana Cherry date Elder fig pear
' expect: -1.25 -0.007 0 2.5 2.5 3.5 100 1E+20
' expect: Dee  19 93.25
' expect: Bob  25 88.00
' expect: Ann  30 71.50
' expect: Cy  41 71.50
