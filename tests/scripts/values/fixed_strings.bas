'#Language "OVB-COM"
Sub Main
    Dim f As String * 4, g As String * 2, n As Long, v
    Debug.Print CStr(Asc(f))            ' expect: 0
    f = "abcdef"
    Debug.Print "[" & f & "]"           ' expect: [abcd]
    f = "ab"
    Debug.Print "[" & f & "]" & Len(f)  ' expect: [ab  ]4
    Debug.Print CStr(f = "ab")          ' expect: False
    Debug.Print CStr(f = "ab  ")        ' expect: True

    Mid(f, 3) = "xyz"
    v = f
    Debug.Print TypeName(v) & " " & v   ' expect: String abxy

    g = "gh": n = 5
    f = g & "-" & n
    Debug.Print f                       ' expect: gh-5
    f = f & "-" & n
    Debug.Print f                       ' expect: gh-5
End Sub
