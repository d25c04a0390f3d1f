'#Language "OVB-COM"
' Elements of arrays found by a Variant index of each kind, read and written: a Double is rounded half to even, a
' text converts as a number, and an index out of range, a text that is no number, a Null and a number too large for a
' Long are errors.
Function Tried(a, ByVal index) As String
    On Error Resume Next
    Tried = CStr(a(index))
    If Err.Number <> 0 Then Tried = "error " & Err.Number
End Function

Function Stored(a, ByVal index, ByVal value) As String
    On Error Resume Next
    a(index) = value
    Stored = "stored"
    If Err.Number <> 0 Then Stored = "error " & Err.Number
End Function

Sub Main
    Dim a(5), b(5) As Long, i, indexes, k, line
    For i = 0 To 5
        a(i) = i * 10
        b(i) = i * 100
    Next
    indexes = Array(3, CInt(4), 2.5, 3.5, 1.4, "5", Empty, True, 6, -1, "x", CCur(1.5), CByte(2))
    For Each k In indexes
        line = line & Tried(a, k) & "/" & Tried(b, k) & " "
    Next
    Debug.Print line
    ' expect: 30/300 40/400 20/200 40/400 10/100 50/500 0/0 error 10023/error 10023 error 10023/error 10023 error 10023/error 10023 error 10080/error 10080 20/200 20/200 
    ' Null, numbers too large for an index, a Date and a Decimal, and an array whose bounds lie below zero.
    Dim c(-2 To 2) As Long
    For i = -2 To 2
        c(i) = i * 1000
    Next
    line = ""
    For Each k In Array(Null, 1E+300, -2147483649#, CDate(1), CDec(2.5), -0.5, -1.5, -2.5, -3)
        line = line & Tried(a, k) & "/" & Tried(b, k) & "/" & Tried(c, k) & " "
    Next
    Debug.Print line
    ' expect: error 10075/error 10075/error 10075 error 10062/error 10062/error 10062 error 10062/error 10062/error 10062 10/100/1000 20/200/2000 0/0/0 error 10023/error 10023/-2000 error 10023/error 10023/-2000 error 10023/error 10023/error 10023 
    line = ""
    For Each k In Array(1, 2.5, "4", 9)
        line = line & Stored(a, k, "s" & k) & "/" & Stored(b, k, 7) & " "
    Next
    Debug.Print line
    ' expect: stored/stored stored/stored stored/stored error 10023/error 10023 
    Debug.Print a(1) & " " & a(2) & " " & a(4) & " " & b(1) & " " & b(2) & " " & b(4) & " " & a(3) & " " & b(3)
    ' expect: s1 s2.5 s4 7 7 7 30 300
    ' A Variant counter that runs over an array, as loops do.
    Dim sum
    For i = 0 To 5
        sum = sum + b(i)
    Next
    i = 0
    Do While i <= 5
        b(i) = b(i) + i
        i = i + 1
    Loop
    Debug.Print sum & " " & b(0) & " " & b(5)
    ' expect: 821 0 505
End Sub
