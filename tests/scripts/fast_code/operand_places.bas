'#Language "OVB-COM"
' Operators, elements and loops whose operands are local variables, constants or variables of the module give the same
' results and the same errors wherever those lie.
Dim shared(1 To 3, 1 To 2) As Long
Dim small(4) As Integer

' Long operators with a constant on either side.
Function Operators(ByVal n As Long) As String
    Dim r As String
    On Error Resume Next
    r = (n Mod 7) & " " & (n \ 4) & " " & (n And 12) & " " & (12 And n) & " " & (n Or 3) & " " & (5 Xor n)
    r = r & " " & (100 \ n) & " " & (100 Mod n) & " " & (7 - n) & " " & (n * 3) & " " & (3 + n)
    Operators = r & " " & Err.Number
End Function

Function Failed(ByVal shape As Integer) As String
    Dim n As Long, r As Long
    On Error Resume Next
    n = -2147483648#: r = 5
    Select Case shape
    Case 1: r = n Mod 0
    Case 2: r = n \ 0
    Case 3: r = n \ -1
    Case 4: r = n - 1
    Case 5: r = n * 2
    Case 6: r = -1 + n
    End Select
    Failed = r & " " & Err.Number
End Function

' Elements of local, module and parameter arrays, at constant and variable indexes.
Function Elements(values() As Long, ByVal last As Long) As String
    Dim own(2 To 5) As Double, i As Long, j As Long, r As String
    On Error Resume Next
    For i = 2 To 5
        own(i) = i / 4
    Next
    r = own(2) & " " & own(5) & " " & values(0) & " " & values(last)
    For i = 1 To 3
        For j = 1 To 2
            shared(i, j) = i * 10 + j
        Next
    Next
    r = r & " " & shared(3, 2) & " " & shared(1, 1) & " " & shared(i - 1, j - 1)
    small(4) = 7
    r = r & " " & small(4) + small(0)
    i = own(6)
    r = r & " " & Err.Number
    Err.Clear
    i = shared(4, 1)
    r = r & " " & Err.Number
    Err.Clear
    values(last + 1) = 3
    Elements = r & " " & Err.Number
End Function

' For loops of each number type, stepping up and down.
Function Loops() As String
    Dim b As Byte, k As Integer, n As Long, h As Huge_, s As Single, d As Double, r As String, count As Long
    For b = 240 To 250 Step 4
        r = r & b & " "
    Next
    For k = 3 To -3 Step -3
        r = r & k & " "
    Next
    For n = 1 To 1000
        count = count + 1
    Next
    For h = 5 To 1 Step -2
        r = r & h & " "
    Next
    For s = 0.5 To 2
        r = r & s & " "
    Next
    For d = 1 To 0 Step 0.25
        count = count + 100
    Next
    For d = 0 To 1 Step 0.25
        r = r & d & " "
    Next
    On Error Resume Next
    For b = 254 To 255
        count = count + 1
    Next
    Loops = r & count & " " & b & " " & Err.Number
End Function

Sub Main
    Dim values(0 To 3) As Long, shape As Integer
    Debug.Print Operators(45)
    ' expect: 3 11 12 12 47 40 2 10 -38 135 48 0
    Debug.Print Operators(-45)
    ' expect: -3 -11 0 0 -45 -42 -2 10 52 -135 -42 0
    For shape = 1 To 6
        Debug.Print Failed(shape)
    Next
    ' expect: 5 10061
    ' expect: 5 10061
    ' expect: 5 10062
    ' expect: 5 10062
    ' expect: 5 10062
    ' expect: 5 10062
    values(0) = 4: values(3) = 9
    Debug.Print Elements(values, 3)
    ' expect: 0.5 1.25 4 9 32 11 32 7 10023 10023 10023
    Debug.Print Loops()
    ' expect: 240 244 248 3 0 -3 5 3 1 0.5 1.5 0 0.25 0.5 0.75 1 1002 255 10062
End Sub
