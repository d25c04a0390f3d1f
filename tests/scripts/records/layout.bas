'#Language "OVB-COM"
Type Pair
    a As Integer
    b As Double
End Type
Type Tagged
    s As String * 3     ' two bytes a character
    ' a line of its own

    n As Integer
End Type
Type Nested
    first As Byte
    p As Pair
    last As Byte
End Type
Type Bytes
    tag As Byte
    data(1 To 3) As Byte
End Type

Sub Main
    Dim p As Pair, t As Tagged, n As Nested, b As Bytes
    Debug.Print LenB(p) & " " & LenB(t) & " " & LenB(n) & " " & LenB(b)   ' expect: 16 8 32 4
    Debug.Print Len(p) & " " & Len(t) & " " & Len(n)                      ' expect: 10 5 12
End Sub
