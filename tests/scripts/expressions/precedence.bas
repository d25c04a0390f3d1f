'#Language "OVB-COM"
Const Tower = 2 ^ 3 ^ 2
Const Negated = -2 ^ 2

Sub Main
    ' Folded, computed from variables, and evaluated directly.
    Dim two As Long, one As Long
    two = 2
    one = 1
    Debug.Print CStr(2 ^ 3 ^ 2) & " " & CStr(two ^ 3 ^ two) & " " & Tower & " " & Eval("2 ^ 3 ^ 2")
    ' expect: 64 64 64 64
    Debug.Print CStr(-2 ^ 2) & " " & CStr(-two ^ two) & " " & Negated & " " & Eval("-2 ^ 2")
    ' expect: -4 -4 -4 -4
    Debug.Print (1 + 2 & 3) & " " & (one + two & 3) & " " & (1 << 33) & " " & (one << 33)
    ' expect: 33 33 2 2
    Debug.Print (10 - two - one) & " " & (7 \ two * 3) & " " & (7 Mod 4 + one) & " " & (two ^ -one * 4)
    ' expect: 7 1 4 2
    If Not one = two And two > one Then Debug.Print "Not binds looser than ="
    ' expect: Not binds looser than =

    ' Without parentheses a function takes the rest of the expression.
    Dim n As Long
    n = Len 99 + one
    Debug.Print CStr(n)         ' expect: 3

    ' Not is bitwise, so a number other than -1 stays true.
    n = 5
    If Not n Then Debug.Print CStr(Not n)   ' expect: -6
End Sub
