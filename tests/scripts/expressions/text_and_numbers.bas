'#Language "OVB-COM"
Sub Grow(target As String, piece As String)
    target = target & "-" & piece
End Sub

Function Spoil(text As String) As String
    text = "new"
    Spoil = "!"
End Function

Sub Main
    Dim v, s As String, t As String
    v = 1
    Debug.Print TypeName(v + "2") & " " & (v + "2")     ' expect: Long 3

    ' Neighbouring strings are joined early only across "&".
    Debug.Print v + "2" & "3"                           ' expect: 33
    Debug.Print CStr(v + "1" + "2")                     ' expect: 4
    Debug.Print v & "2" & "3"                           ' expect: 123

    ' "+=" adds to a Variant that holds a number.
    s = "2"
    t = "4"
    v += s & "3" & t
    Debug.Print CStr(v)                                 ' expect: 235
    s += t & "x" & t
    Debug.Print s                                       ' expect: 24x4

    ' Appending in place must not be seen by the pieces.
    s = "a"
    s = s & "," & s
    Debug.Print s                                       ' expect: a,a
    Grow s, s
    Debug.Print s                                       ' expect: a,a-a,a

    ' A variable operand is read when its operator is applied.
    s = s & Spoil(s) & "."
    Debug.Print s                                       ' expect: new!.
End Sub
