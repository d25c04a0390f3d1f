'#Language "OVB-COM"
' Elements of two-dimensional Variant arrays found by two Variant indexes: a product of matrices of mixed kinds,
' indexes of other kinds converted as a Long would be, indexes out of range in either dimension, and an array whose
' last dimension grows inside the loop that fills it.
Dim a(1 To 2, 1 To 3), b(1 To 3, 0 To 1), c(1 To 2, 0 To 1)

Sub Multiply()
    Dim i, j, k, sum
    For i = 1 To 2
        For j = 0 To 1
            sum = 0
            For k = 1 To 3
                sum = sum + a(i, k) * b(k, j)
            Next
            c(i, j) = sum
        Next
    Next
End Sub

Function Element(ByVal i, ByVal j) As String
    Dim t
    t = a(i, j)
    Element = TypeName(t) & " " & t
End Function

Function Tried(ByVal i, ByVal j) As String
    On Error Resume Next
    Tried = Element(i, j)
    If Err.Number <> 0 Then Tried = "error " & Err.Number
End Function

' With a Long index and a Variant one.
Function Mixed(ByVal i As Long, ByVal j) As String
    Mixed = TypeName(a(i, j)) & " " & a(i, j)
End Function

Function Filled() As String
    Dim d(), i, j, s
    ReDim d(1 To 2, 1 To 1)
    j = 1
    Do While j <= UBound(d, 2)
        For i = 1 To 2
            d(i, j) = i * 10 + j
        Next
        If j = 1 Then ReDim Preserve d(1 To 2, 1 To 3)
        j = j + 1
    Loop
    For j = 1 To 3
        For i = 1 To 2
            s = s & d(i, j) & " "
        Next
    Next
    Filled = s
End Function

Sub Main
    a(1, 1) = 1
    a(1, 2) = 2.5
    a(1, 3) = CInt(3)
    a(2, 1) = CLng(4)
    a(2, 2) = True
    a(2, 3) = CCur(0.5)
    b(1, 0) = 2
    b(1, 1) = 1
    b(2, 0) = CInt(2)
    b(2, 1) = 0.5
    b(3, 0) = 1
    b(3, 1) = CLng(-1)
    Multiply
    Debug.Print TypeName(c(1, 0)) & " " & c(1, 0) & ", " & TypeName(c(1, 1)) & " " & c(1, 1) & ", " & _
                TypeName(c(2, 0)) & " " & c(2, 0) & ", " & TypeName(c(2, 1)) & " " & c(2, 1)
    ' expect: Double 10, Double -0.75, Currency 6.5, Currency 3
    Debug.Print Tried(1, 2) & ", " & Tried(1.5, 2) & ", " & Tried(2.5, "3") & ", " & Tried(CInt(1), CLng(3))
    ' expect: Double 2.5, Boolean True, Currency 0.5, Integer 3
    Debug.Print Tried(0, 1) & ", " & Tried(1, 4) & ", " & Tried(3, 3) & ", " & Tried(2, 0)
    ' expect: error 10023, error 10023, error 10023, error 10023
    Debug.Print Mixed(2, 1) & ", " & Mixed(1, 2.5)              ' expect: Long 4, Double 2.5
    Debug.Print Filled()                                       ' expect: 11 21 12 22 13 23 
End Sub
