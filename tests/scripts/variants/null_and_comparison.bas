'#Language "OVB-COM"
' Null spreads unless the other operand decides; text meets numbers as a number when it is one.
Function V(x)
    V = x
End Function

Sub Show(x)
    If IsNull(x) Then Debug.Print "Null" Else Debug.Print CStr(x)
End Sub

Sub Main
    Dim n, e
    n = Null
    Show n And False                ' expect: False
    Show n And 5                    ' expect: Null
    Show n Or 5                     ' expect: 5
    Show n Or 2.6                   ' expect: 3
    Show V(True) Imp n              ' expect: Null
    Show V(False) Imp n             ' expect: True
    Show n + 1                      ' expect: Null
    Show n = n                      ' expect: Null
    Show n & "x"                    ' expect: x
    Show Len(n)                     ' expect: Null

    Show V("abc") > 5               ' expect: True
    Show V(5) < V("abc")            ' expect: True
    Show V("10") > 9                ' expect: True
    Show V("10") > V("9")           ' expect: False
    Show V("") = e                  ' expect: True
    Show CVErr(3) < CVErr(4)        ' expect: True
    Show V("a") Like "[A-Z]"        ' expect: False
    Show V("b") Like "[c-a]"        ' error: (10620)
End Sub
