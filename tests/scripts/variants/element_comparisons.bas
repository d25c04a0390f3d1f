'#Language "OVB-COM"
'#Uses "measure.cls"
' Variant elements compared with Variants in conditions: the six operators with the element on either side and with
' indexes that are Variants or Longs, elements of each kind against values of each kind, Null counting as False,
' elements that refer to variables, and the errors of elements that are no values and of indexes out of range.
Dim shared

' The relations that hold between a(i) and b, in the order < <= > >= = <>: a letter each, or a dash.
Function Relations(a(), ByVal i, ByVal b) As String
    Dim s
    If a(i) < b Then s = "L" Else s = "-"
    If a(i) <= b Then s = s & "E" Else s = s & "-"
    If a(i) > b Then s = s & "G" Else s = s & "-"
    If a(i) >= b Then s = s & "H" Else s = s & "-"
    If a(i) = b Then s = s & "Q" Else s = s & "-"
    If a(i) <> b Then s = s & "N" Else s = s & "-"
    Relations = s
End Function

' The same, each written with the element on the right, and a Long index.
Function Turned(a(), ByVal i As Long, ByVal b) As String
    Dim s
    If b > a(i) Then s = "L" Else s = "-"
    If b >= a(i) Then s = s & "E" Else s = s & "-"
    If b < a(i) Then s = s & "G" Else s = s & "-"
    If b <= a(i) Then s = s & "H" Else s = s & "-"
    If b = a(i) Then s = s & "Q" Else s = s & "-"
    If b <> a(i) Then s = s & "N" Else s = s & "-"
    Turned = s
End Function

Function Both(a(), ByVal i, ByVal b) As String
    On Error Resume Next
    Both = Relations(a, i, b) & " " & Turned(a, i, b)
    If Err.Number <> 0 Then Both = "error " & Err.Number
End Function

' How many elements from the first are below the limit, as Do While counts them; the array is a Variant's.
Function Below(v, ByVal limit)
    Dim i
    i = 0
    Do While v(i) < limit
        i = i + 1
    Loop
    Below = i
End Function

Function Counted(v, ByVal limit) As String
    On Error Resume Next
    Counted = CStr(Below(v, limit))
    If Err.Number <> 0 Then Counted = "error " & Err.Number
End Function

' The elements of a ParamArray may refer to the caller's variables.
Function Smallest(ParamArray values())
    Dim i, best
    best = values(0)
    For i = 1 To UBound(values)
        If values(i) < best Then best = values(i)
    Next
    Smallest = TypeName(best) & " " & best
End Function

Sub Main
    Dim a(), b(), i, m As New Measure
    a = Array(CLng(2), CLng(3), CLng(4), 2.5, CInt(2), True, Empty, Empty, Empty, "abc", "B", "10", "abc", _
              CLng(5), Null, CLng(1), CDate(2), CCur(2.5), "2", CLng(2147483647), CInt(-1), Empty, Empty)
    b = Array(CLng(3), CLng(3), 3.5, CLng(2), CLng(2), CLng(0), CLng(0), "", CLng(-1), "abd", "a", CLng(9), CLng(5), _
              "abc", CLng(1), Null, CLng(2), 2.5, "10", 2147483647.5, True, CLng(8), CLng(1))
    m.Value = 7
    Set a(21) = m
    a(22) = Array(1)
    For i = 0 To UBound(a)
        Debug.Print i & " " & Both(a, i, b(i))
    Next
    ' expect: 0 LE---N LE---N
    ' expect: 1 -E-HQ- -E-HQ-
    ' expect: 2 --GH-N --GH-N
    ' expect: 3 --GH-N --GH-N
    ' expect: 4 -E-HQ- -E-HQ-
    ' expect: 5 LE---N LE---N
    ' expect: 6 -E-HQ- -E-HQ-
    ' expect: 7 -E-HQ- -E-HQ-
    ' expect: 8 --GH-N --GH-N
    ' expect: 9 LE---N LE---N
    ' expect: 10 LE---N LE---N
    ' expect: 11 --GH-N --GH-N
    ' expect: 12 --GH-N --GH-N
    ' expect: 13 LE---N LE---N
    ' expect: 14 ------ ------
    ' expect: 15 ------ ------
    ' expect: 16 -E-HQ- -E-HQ-
    ' expect: 17 -E-HQ- -E-HQ-
    ' expect: 18 --GH-N --GH-N
    ' expect: 19 LE---N LE---N
    ' expect: 20 -E-HQ- -E-HQ-
    ' expect: 21 LE---N LE---N
    ' expect: 22 error 10538
    Debug.Print Both(a, 23, 0) & ", " & Both(a, -1, 0) & ", " & Both(a, 2.5, 3) & ", " & Both(a, "1", 3)
    ' expect: error 10023, error 10023, --GH-N --GH-N, -E-HQ- -E-HQ-

    ' A Variant that holds the array, and a limit that is a module's variable.
    Dim v
    v = Array(1, 2.5, CInt(3), 4, 9)
    shared = 4
    Debug.Print Below(v, shared) & " " & Below(v, 1) & " " & Counted(v, 10) & " " & Counted(v, Null)
    ' expect: 3 0 error 10023 0
    Dim x, y
    x = 5
    y = CInt(-2)
    Debug.Print Smallest(x, y, 7) & ", " & Smallest(2.5, x, y, CLng(-3)) & ", " & Smallest("b", "ab", "c")
    ' expect: Integer -2, Long -3, String ab
End Sub
