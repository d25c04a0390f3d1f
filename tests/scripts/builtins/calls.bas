'#Language "OVB-COM"
' How arguments meet the parameters of built-in routines.
Const K = Mid$("abcdef", 2, 3)
Function Twice(n As Long) As Long
    Twice = Len(Left$("xxxxxxxx", n)) * 2
End Function
Sub Main
    Debug.Print K                                       ' expect: bcd
    Dim s As String, parts
    s = "a b c"
    parts = Split(s, 2)
    Debug.Print CStr(UBound(parts)); "|"; parts(1)      ' expect: 1|b c
    Debug.Print Replace(s, " ", "", , 1)                ' expect: ab c
    Debug.Print Mid$("abcdefgh", Twice(1), Twice(2))    ' expect: bcde
    Debug.Print Choose(16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "last", s) ' expect: last
    Debug.Print CStr(Rnd() < 1)                         ' expect: True
    Debug.Print CStr(IsNull(Left(Null, 1)))             ' expect: True
    QBColor 99
    Dim start As Single
    start = Timer
    Wait 0.06
    Debug.Print CStr(Abs(Timer - start) >= 0.04)        ' expect: True
End Sub
