'#Language "OVB-COM"
Const Power = 2 ^ 3 ^ 2
Const Negated = -2 ^ 2
Const Joined = 1 + 2 & 3
Const Shifted = 1 << 33
Const Mixed = 2 + 3 * (Power - 60)
Const Product = "5" * "3"
Dim calls As Long

Function Counted() As Boolean
    calls = calls + 1
End Function

Sub Main
    Debug.Print Power & " " & Negated & " " & Joined & " " & Shifted   ' expect: 64 -4 33 2
    Debug.Print Mixed & " " & Product                                  ' expect: 14 15
    Debug.Print Eval("2 ^ 3 ^ 2") & " " & Eval("-2 ^ 2") & " " & Eval("1 + 2 & 3") & " " & Eval("1 << 33")
    ' expect: 64 -4 33 2
    Debug.Print Eval("False AndAlso Counted()") & " " & Eval("True OrElse Counted()") & " " & calls
    ' expect: False True 0
    Debug.Print Eval("True AndAlso Counted()") & " " & calls           ' expect: False 1
End Sub
