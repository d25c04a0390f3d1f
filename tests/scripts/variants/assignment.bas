'#Language "OVB-COM"
' A Variant that refers to a typed variable converts what it is given; a failed assignment changes nothing.
Sub Store(target, ByVal value)
    On Error Resume Next
    target = value
    If Err.Number <> 0 Then Debug.Print CStr(Err.Number)
End Sub

Sub Main
    Dim i As Integer
    Store i, 2.5
    Debug.Print CStr(i)                     ' expect: 2
    Store i, 40000                          ' expect: 10062
    Debug.Print CStr(i)                     ' expect: 2

    Dim source(1) As Integer, same() As Integer, other() As Long
    source(1) = 7
    Store same, source
    source(1) = 8
    Debug.Print CStr(same(1))               ' expect: 7
    Store other, source                     ' expect: 10080

    Dim v, list
    v = 1
    list = Array(v)
    v = 2
    Debug.Print CStr(list(0))               ' expect: 1

    For v = CInt(32767) To 32768
        Debug.Print TypeName(v)             ' expect: Integer
    Next                                    ' expect: Long

    v = "abc"
    On Error Resume Next
    v += 1
    Debug.Print Err.Number & " " & v        ' expect: 10538 abc
End Sub
