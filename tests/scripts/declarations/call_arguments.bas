'#Language "OVB-COM"
Function Noted(text As String) As String
    Debug.Print text
    Noted = text
End Function

Sub Show(a, Optional b = "b", Optional c = "c")
    Debug.Print a & b & c
End Sub

Sub Gather(first, ParamArray rest())
    Debug.Print first & ":" & Join(rest, "+")
End Sub

Function Pair()
    Pair = Array("left", "right")
End Function

Sub Main
    Show "1", , "3"                     ' expect: 1b3
    Show ("1") & "0", "2"               ' expect: 102c
    Call Show("1", c:="3")              ' expect: 1b3

    ' Named arguments are evaluated in the order of the parameters.
    Show b:=Noted("2"), a:=Noted("1")   ' expect: 1
                                        ' expect: 2
                                        ' expect: 12c
    Gather "none"                       ' expect: none:
    Gather "two", "x", "y"              ' expect: two:x+y
    Debug.Print Pair()(1)               ' expect: right
End Sub
