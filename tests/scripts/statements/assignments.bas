'#Language "OVB-COM"
Sub Append(a As String, b As String)
    a = a & "x" & b
End Sub

Sub Main
    Dim s As String, n As Integer, list(1) As String
    ' The same string under two names is read before it changes.
    s = "s": list(0) = "t"
    Append s, s
    Append list(0), list(0)
    Debug.Print s & " " & list(0) ' expect: sxs txt

    s = "abcd"
    Mid(s, 2) = "XYZW"
    Mid$(s, 1, 1) = "123"
    Debug.Print s               ' expect: 1XYZ
    LSet s = "l"
    Debug.Print "["; s; "]";
    RSet s = "r"
    Debug.Print "["; s; "]"     ' expect: [l   ][   r]

    On Error Resume Next
    n = 32767
    n = n + 1
    Debug.Print n & " " & Err.Number ' expect: 32767 10062
    Mid(s, 0) = "x"
    Debug.Print CStr(Err.Number) ' expect: 10619
End Sub
