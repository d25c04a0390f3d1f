'#Language "OVB-COM"
' Option Base 1 with explicit and implicit bounds, dynamic Variant arrays declared with () and ReDim with a type,
' ReDim that declares, Optional arrays, Erase of two arrays at once, Preserve of a two-dimensional Variant array and
' its copy, nested With on elements of record arrays, Exit For out of For Each, and an unallocated array held in a
' Variant and walked.
Option Base 1
Function Describe(Optional a As Variant) As String
    If IsMissing(a) Then
        Describe = "missing"
    ElseIf IsArray(a) Then
        Describe = "array " & LBound(a) & " to " & UBound(a)
    Else
        Describe = "scalar " & a
    End If
End Function
Function Sum(a() As Variant) As Double
    Dim x As Variant
    For Each x In a
        Sum = Sum + x
    Next
End Function
Type L2
    Q As Long
End Type
Type O2
    Lines() As L2
    Name As String
End Type
Sub Main
    Variants
    Based
End Sub

Sub Variants
    Dim a(), b() As String, i As Integer
    ReDim a(0 To 2)
    a(0) = 1: a(1) = 2.5: a(2) = "3"
    Debug.Print Sum(a); Describe(); Describe(a); Describe(5)
    ReDim b(1 To 2) As String
    b(2) = "z"
    ReDim Preserve b(1 To 3) As String
    Debug.Print b(2); UBound(b)
    Erase a, b
    Debug.Print IsArray(a); TypeName(b)
    ReDim q(1 To 4) As Integer
    q(4) = 8
    Debug.Print q(4); TypeName(q)
    Dim m()
    ReDim m(1 To 2, 1 To 2)
    m(2, 2) = "x"
    ReDim Preserve m(1 To 2, 1 To 3)
    m(1, 3) = 5
    Debug.Print m(2, 2); m(1, 3); UBound(m, 1); UBound(m, 2)
    Dim k As Variant
    k = m
    k(1, 1) = "copy"
    Debug.Print IsEmpty(m(1, 1)); k(1, 1)
    Dim cnt As Long
    For i = LBound(m, 1) To UBound(m, 1)
        Dim j As Integer
        For j = LBound(m, 2) To UBound(m, 2)
            If Not IsEmpty(m(i, j)) Then cnt = cnt + 1
        Next j
    Next i
    Debug.Print cnt
End Sub

Sub Based
    Dim a(1 To 3, 5) As Integer, o(2) As O2, i As Long
    Debug.Print LBound(a, 1); UBound(a, 1); LBound(a, 2); UBound(a, 2)
    ReDim o(2).Lines(3)
    With o(2)
        .Name = "two"
        With .Lines(3)
            .Q = 33
        End With
        .Lines(1).Q = .Lines(3).Q + 1
    End With
    Debug.Print o(2).Lines(1).Q; o(2).Lines(3).Q; LBound(o(2).Lines); o(2).Name
    Dim x As Variant, n As Long
    For Each x In Array(5, 6, 7, 8)
        If x = 7 Then Exit For
        n = n + x
    Next
    Debug.Print n; x
    Dim e() As Long
    Dim v As Variant
    v = e
    Debug.Print IsArray(v); TypeName(v)
    On Error Resume Next
    Debug.Print UBound(v)
    Debug.Print Err.Number
    Err.Clear
    For Each x In e
        n = n + 100
    Next
    Debug.Print "empty each"; Err.Number; n
End Sub

' expect:  6.5missingarray 0 to 2scalar 5
' expect: z 3
' expect: TrueString()
' expect:  8Integer()
' expect: x 5 2 3
' expect: Truecopy
' expect:  2
' expect:  1 3 1 5
' expect:  34 33 1two
' expect:  11 7
' expect: TrueLong()
' expect:  10023
' expect: empty each 0 11
