'#Language "OVB-COM"
Sub Pair(ByVal a, Optional ByVal b = "-")
    Debug.Print a & "|" & b
End Sub

Sub Bump(n As Long)
    n = n + 1
End Sub

Function Words() As String()
    Dim list() As String
    ReDim list(1)
    list(0) = "zero"
    list(1) = "one"
    Words = list
End Function

Function Depth(ByVal n As Long) As Long
    If n > 0 Then Depth = 1 + Depth(n - 1)
End Function

Sub Main
    Dim x As Long
    x = 2
    Pair 1, 2                   ' expect: 1|2
    Pair(1, 2)                  ' expect: 1|2
    Call Pair(1)                ' expect: 1|-
    Pair (x), 3                 ' expect: 2|3
    Pair (x + 1) * 2, (x)       ' expect: 6|2
    Pair (x) = 2, "same"        ' expect: True|same
    Pair -x                     ' expect: -2|-
    Pair b:=1, a:=x             ' expect: 2|1
    If x = 2 Then Pair 5 Else Pair 6    ' expect: 5|-

    ' Parentheses do not make a copy. A Variant is converted in place; another type goes as a copy.
    Bump (x)
    Dim v, small As Integer
    v = "7"
    Bump v
    Bump small
    Debug.Print x & " " & v & " " & TypeName(v) & " " & small   ' expect: 3 8 Long 0

    Debug.Print Words()(1) & " " & Split("a,b", ",")(1)         ' expect: one b
    Debug.Print CStr(Depth(20000))                              ' expect: 20000
End Sub
