'#Language "OVB-COM"
' Calls that pass arrays by reference beside numbers and Variants. The callees read and write the caller's elements,
' pass the array on, resize it and fail; each time the callers go on with what was changed.
Dim shared() As Long

' The sum of a(low) to a(high), from the middle outwards, each element doubled on the way.
Function Total(a() As Long, ByVal low As Long, ByVal high As Long) As Long
    Dim middle As Long
    If low > high Then Exit Function
    middle = (low + high) \ 2
    a(middle) = a(middle) * 2
    Total = a(middle) + Total(a, low, middle - 1) + Total(a, middle + 1, high)
End Function

Function Listed(a() As Long) As String
    Dim i As Long
    For i = LBound(a) To UBound(a)
        Listed = Listed & " " & a(i)
    Next
End Function

' Grows the array at the bottom of the calls; each call above appends its depth to the last element.
Sub Grow(a(), ByVal depth)
    If depth > 0 Then
        Grow a, depth - 1
        a(UBound(a)) = a(UBound(a)) & depth
    Else
        ReDim Preserve a(UBound(a) + 2)
        a(UBound(a) - 1) = "new"
        a(UBound(a)) = ""
    End If
End Sub

' Adds one to a(i), a(i - 1), ... a(last), and fails below the array's first element.
Function Down(a(), ByVal i, ByVal last)
    a(i) = a(i) + 1
    If i > last Then Down = Down(a, i - 1, last) + 1 Else Down = 0
End Function

Function Tried(a(), ByVal last) As String
    On Error GoTo failed
    Tried = Down(a, UBound(a), last) & ":"
    GoTo shown
failed:
    Tried = "error " & Err.Number & ":"
shown:
    Dim i
    For i = 0 To UBound(a)
        Tried = Tried & " " & a(i)
    Next
End Function

Sub Main
    Dim numbers(4) As Long, fixed(1 To 3) As Long, i As Long, v()
    For i = 0 To 4
        numbers(i) = i + 1
    Next
    Debug.Print Total(numbers, 0, 4) & ":" & Listed(numbers)      ' expect: 30: 2 4 6 8 10
    fixed(1) = 7
    fixed(3) = -1
    Debug.Print Total(fixed, 1, 3) & ":" & Listed(fixed)          ' expect: 12: 14 0 -2
    ReDim shared(1 To 2)
    shared(2) = 5
    Debug.Print Total(shared, 1, 2) & ":" & Listed(shared)        ' expect: 10: 0 10

    v = Array(1, 2)
    Grow v, 3
    Debug.Print UBound(v) & " " & v(0) & " " & v(1) & " " & v(2) & " " & v(3)   ' expect: 3 1 2 new 123
    v = Array(10, 20, 30)
    Debug.Print Tried(v, 0)                                       ' expect: 2: 11 21 31
    Debug.Print Tried(v, -1)                                      ' expect: error 10023: 12 22 32
End Sub
