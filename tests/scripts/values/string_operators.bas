'#Language "OVB-COM"
Sub AddNumber(s As String, ByVal n As Long)
    s = s & n
End Sub

Sub Main
    Dim a(0) As String, s As String, v
    a(0) = "6": v = 2
    ' Only & and + concatenate.
    Debug.Print CStr(a(0) - v) & " " & CStr(a(0) * v)   ' expect: 4 12
    Debug.Print CStr(a(0) * v + 1)                      ' expect: 13
    Debug.Print a(0) & v                                ' expect: 62

    AddNumber a(0), 7
    Debug.Print a(0)                                    ' expect: 67

    s = "abc": v = Null
    Debug.Print s & v                                   ' expect: abc
    Debug.Print CStr(IsNull(UCase$(s) + v))             ' expect: True

    s &= s
    Debug.Print s                                       ' expect: abcabc

    ' A string read in place gives a Null no way around the text conversion.
    Dim f As String * 3, r
    f = "abc"
    On Error Resume Next
    r = a(0) + Null & ""
    Debug.Print CStr(Err.Number)                        ' expect: 10075
    Err.Clear
    r = f + v & ""
    Debug.Print CStr(Err.Number)                        ' expect: 10075
End Sub
