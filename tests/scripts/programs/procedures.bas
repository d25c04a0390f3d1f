'#Language "OVB-COM"
' Procedures as users write them: Select Case, ParamArray, Optional and named arguments, ByRef and ByVal,
' Static, recursion, functions that return records, With, and every kind of loop with its Exit.
Option Explicit

Type Point
    X As Double
    Y As Double
End Type

Function Grade(ByVal score As Variant) As String
    Select Case score
        Case Is >= 90: Grade = "A"
        Case 80 To 89: Grade = "B"
        Case 70, 71, 72 To 79: Grade = "C"
        Case Is < 0, Is > 100: Grade = "?"
        Case Else: Grade = "F"
    End Select
End Function

Function Sum(ParamArray values() As Variant) As Double
    Dim v As Variant
    For Each v In values
        If IsArray(v) Then
            Dim inner As Variant
            For Each inner In v
                Sum = Sum + inner
            Next
        Else
            Sum = Sum + v
        End If
    Next
End Function

Function Describe(ByVal name As String, Optional ByVal title As String = "Mx", Optional age As Variant) As String
    Describe = title & " " & name
    If Not IsMissing(age) Then Describe = Describe & " (" & age & ")"
End Function

Sub Swap(a As Variant, b As Variant)
    Dim t As Variant
    t = a: a = b: b = t
End Sub

Sub Bump(ByVal byValue As Long, byRefValue As Long)
    byValue = byValue + 1
    byRefValue = byRefValue + 1
End Sub

Sub BumpBoth(a As Long, b As Variant)
    a = a + 1
    b = b + 1
End Sub

Function Counter() As Long
    Static calls As Long
    calls = calls + 1
    Counter = calls
End Function

Function Fib(ByVal n As Long) As Long
    If n < 2 Then Fib = n Else Fib = Fib(n - 1) + Fib(n - 2)
End Function

Function Hanoi(ByVal n As Integer, ByVal src As String, ByVal dst As String, ByVal via As String) As Long
    If n = 0 Then Exit Function
    Hanoi = Hanoi(n - 1, src, via, dst) + 1 + Hanoi(n - 1, via, dst, src)
End Function

Function Midpoint(a As Point, b As Point) As Point
    Midpoint.X = (a.X + b.X) / 2
    Midpoint.Y = (a.Y + b.Y) / 2
End Function

Sub Main
    Debug.Print Grade(95); Grade(85); Grade(71); Grade(75); Grade(-5); Grade(50)
    Debug.Print Sum(1, 2, 3); Sum(); Sum(1, Array(2, 3), 4.5)
    Debug.Print Describe("Lee"); " | "; Describe("Lee", "Dr"); " | "; Describe("Lee", , 42)
    Debug.Print Describe(age:=7, name:="Kim")
    Dim p As Variant, q As Variant
    p = "left": q = 2
    Swap p, q
    Debug.Print p; " "; q
    Dim m As Long, n As Long
    m = 1: n = 1
    Bump m, n
    Debug.Print m; n
    Call Bump(m, n)
    Debug.Print m; n
    Dim v As Variant, cells(1 To 2) As Long
    v = 10
    BumpBoth m, v
    Debug.Print m; v
    BumpBoth b:=v, a:=m
    Debug.Print m; v
    BumpBoth cells(1), cells(2)
    Debug.Print cells(1); cells(2)
    Counter
    Counter
    Debug.Print Counter()
    Debug.Print Fib(20); Hanoi(10, "A", "C", "B")
    Dim a As Point, b As Point, c As Point
    a.X = 1: a.Y = 2: b.X = 3: b.Y = 8
    c = Midpoint(a, b)
    Debug.Print c.X; c.Y
    With c
        .X = .X * 10
        .Y = .Y + .X
    End With
    Debug.Print c.X; c.Y
    Dim i As Integer, j As Integer, found As String
    For i = 1 To 10
        For j = 1 To 10
            If i * j = 42 Then
                found = i & "x" & j
                Exit For
            End If
        Next j
        If found <> "" Then Exit For
    Next i
    Debug.Print found; i; j
    Dim k As Integer
    k = 0
    Do
        k = k + 3
        If k > 10 Then Exit Do
    Loop While True
    Debug.Print k
    k = 100
    Do Until k < 10
        k = k \ 2
    Loop
    Debug.Print k
    While k < 50
        k = k * 3
    Wend
    Debug.Print k
    For i = 10 To 1 Step -3
        Debug.Print i;
    Next
    Debug.Print
    For i = 1 To 0
        Debug.Print "never"
    Next
    Debug.Print i
    Dim x As Double
    For x = 0 To 1 Step 0.25
        Debug.Print x;
    Next
    Debug.Print
    Debug.Print IIf(k > 10, "big", "small"); Choose(2, "a", "b", "c"); IsNull(Choose(5, "a"))
    Dim r As Integer
    r = 3
    If r = 1 Then
        Debug.Print "one"
    ElseIf r = 2 Or r = 3 Then
        Debug.Print "two or three"
    Else
        Debug.Print "other"
    End If
    If r > 2 Then Debug.Print "gt2" Else Debug.Print "le2"
    GoTo skip
    Debug.Print "skipped"
skip:
    Debug.Print "end"
End Sub
' expect: ABCC?F
' expect:  6 0 10.5
' expect: Mx Lee | Dr Lee | Mx Lee (42)
' expect: Mx Kim (7)
' expect:  2 left
' expect:  1 2
' expect:  1 3
' expect:  2 11
' expect:  3 12
' expect:  1 1
' expect:  3
' expect:  6765 1023
' expect:  2 5
' expect:  20 25
' expect: 6x7 6 7
' expect:  12
' expect:  6
' expect:  54
' expect:  10 7 4 1
' expect:  1
' expect:  0 0.25 0.5 0.75 1
' expect: bigbTrue
' expect: two or three
' expect: gt2
' expect: end
