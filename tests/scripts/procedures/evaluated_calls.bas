'#Language "OVB-COM"
Dim small As Integer

Function F(a As Long, Optional b = 5, Optional c) As String
    F = a & b & IsMissing(c)
End Function

Function Last(ParamArray items())
    Last = UBound(items)
End Function

Sub Show(expression As String)
    On Error Resume Next
    Debug.Print Eval(expression)
    If Err.Number <> 0 Then Debug.Print CStr(Err.Number)
End Sub

Sub Main
    Show "F(1)"                     ' expect: 15True
    Show "F(c:=1, a:=2)"            ' expect: 25False
    Show "F(1, , 3)"                ' expect: 15False
    Show "Last(1, 2) & Last()"      ' expect: 1-1
    Show "F()"                      ' expect: 10019
    Show "F(1, 2, 3, 4)"            ' expect: 10019
    Show "F(z:=1)"                  ' expect: 10628
    Show "F(1, a:=1)"               ' expect: 10629
    Show "F(a:=1, 2)"               ' expect: 10512
    Show "F(, 2)"                   ' expect: 10539
    Show "Main"                     ' expect: 10581
    Show "F%(1)"                    ' expect: 10523
    Show "F(small)"                 ' expect: 10080
End Sub
