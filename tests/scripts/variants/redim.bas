'#Language "OVB-COM"
Sub Failure
    Debug.Print CStr(Err.Number)
    Err.Clear
End Sub

Sub Main
    Dim v, copy, i As Long
    ReDim v(1, 0)
    For i = 1 To 1000
        ReDim Preserve v(1, i)
        v(1, i) = "n" & i
    Next
    Debug.Print v(1, 1) & " " & v(1, 1000) & " " & IsEmpty(v(0, 1000))  ' expect: n1 n1000 True
    ReDim Preserve v(1, 1)
    ReDim Preserve v(1, 2)
    Debug.Print v(1, 1) & " " & IsEmpty(v(1, 2))                        ' expect: n1 True

    v = Array()
    copy = v
    Debug.Print LBound(copy) & " " & UBound(copy)                       ' expect: 0 -1

    Dim fixed(1 To 2) As String
    fixed(2) = "x"
    Erase fixed
    Debug.Print UBound(fixed) & " [" & fixed(2) & "]"                   ' expect: 2 []

    Dim a() As Double
    On Error Resume Next
    ReDim v(5)
    ReDim Preserve v(1 To 10)
    Failure         ' expect: 10023
    ReDim Preserve v(2, 2)
    Failure            ' expect: 10025
    ReDim v(5 To 1)
    Failure                   ' expect: 10024
    ReDim a(65535, 65535)
    Failure             ' expect: 10021
    ReDim v(0) As Double
    ReDim Preserve v(536870912)
    Failure       ' expect: 10021
    Erase v
    i = LBound(v)
    Failure                     ' expect: 10023
End Sub
