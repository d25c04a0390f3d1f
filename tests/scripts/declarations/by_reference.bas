'#Language "OVB-COM"
Sub Append(s As String)
    s = s & "+"
End Sub

Sub Forward(s As String)
    Append s
End Sub

' The argument is a temporary, which the first assignment must not empty.
Sub ReadTwice(list)
    Dim first, second
    first = list
    second = list
    Debug.Print first(0) & second(1)
End Sub

Sub Main
    Dim s As String, names(1) As String
    Forward s
    Forward names(1)
    Debug.Print s & "|" & names(1)   ' expect: +|+
    ReadTwice Array("a", "b")        ' expect: ab
End Sub
