'#Language "OVB-COM"
'#Uses "measure.cls"
' Variant elements read into Variant variables and written back, as a sort moves them: each kind keeps its type,
' texts, objects and variables that hold texts go the general way, and arrays that are resized while a loop reads
' them, or by a procedure that they are passed to, give their new elements or the error of an index out of range.

' Quicksort of a Variant array passed by reference, with Variant locals.
Sub Sort(a(), ByVal low, ByVal high)
    Dim i, j, pivot, t
    i = low
    j = high
    pivot = a((low + high) \ 2)
    Do While i <= j
        Do While a(i) < pivot
            i = i + 1
        Loop
        Do While a(j) > pivot
            j = j - 1
        Loop
        If i <= j Then
            t = a(i)
            a(i) = a(j)
            a(j) = t
            i = i + 1
            j = j - 1
        End If
    Loop
    If low < j Then Sort a, low, j
    If i < high Then Sort a, i, high
End Sub

Function Shown(a()) As String
    Dim i, s
    For i = LBound(a) To UBound(a)
        s = s & TypeName(a(i)) & " " & a(i) & ", "
    Next
    Shown = s
End Function

' Reads the elements below 100; the array grows while the loop reads it.
Function Grown(a()) As String
    Dim i, s, t
    Do While a(i) < 100
        t = a(i)
        s = s & t & " "
        If i = 1 Then
            ReDim Preserve a(3)
            a(2) = t + 1
            a(3) = 100
        End If
        i = i + 1
    Loop
    Grown = s & "at " & i
End Function

Sub Shrink(a())
    ReDim a(1)
    a(0) = "x"
    a(1) = 1
End Sub

' The same, but the array shrinks in a procedure that it is passed to.
Function Shrunk(a(), s)
    Dim i
    Do While a(i) < 100
        s = s & a(i) & " "
        If i = 1 Then Shrink a
        a(i) = a(i) + 1
        i = i + 1
    Loop
End Function

Sub Main
    Dim a(), t, m As New Measure, s
    a = Array(CLng(5), 2.5, CInt(3), CCur(1.5), True, Empty, CLng(-2), "4", CLng(5))
    Sort a, 0, UBound(a)
    Debug.Print Shown(a)
    ' expect: Long -2, Boolean True, Empty , Currency 1.5, Double 2.5, Integer 3, String 4, Long 5, Long 5, 
    a = Array("pear", "apple", "fig", "Banana", "apple")
    Sort a, 0, 4
    Debug.Print Shown(a)
    ' expect: String Banana, String apple, String apple, String fig, String pear, 

    ' An object's default value, and a variable that holds a text before.
    m.Value = 7
    a = Array(Null, m, 1.5)
    t = a(1)
    Debug.Print TypeName(t) & " " & t & " " & TypeName(a(1))   ' expect: Long 7 Measure
    a(0) = a(1)
    Debug.Print TypeName(a(0)) & " " & a(0)                    ' expect: Long 7
    t = "text"
    t = a(2)
    Debug.Print TypeName(t) & " " & t                          ' expect: Double 1.5
    a(2) = Null
    t = a(2)
    Debug.Print TypeName(t) & " " & TypeName(a(2))             ' expect: Null Null

    a = Array(10, 20)
    Debug.Print Grown(a) & ", " & UBound(a)                    ' expect: 10 20 21 at 3, 3
    a = Array(1, 2, 3, 4)
    On Error Resume Next
    Shrunk a, s
    Debug.Print s & "error " & Err.Number & ", " & a(0) & " " & a(1) & " " & UBound(a)
    ' expect: 1 2 error 10023, x 2 1
End Sub
