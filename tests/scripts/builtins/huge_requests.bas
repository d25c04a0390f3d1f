'#Language "OVB-COM"
' A request for more memory than there is fails like any other error, and leaves the engine as it was.
Sub Main
    Dim s As String, i As Long
    On Error Resume Next
    For i = 1 To 3
        s = Space(2147483647)
        Debug.Print CStr(Err.Number)
        Err.Clear
    Next
    ' expect: 10001
    ' expect: 10001
    ' expect: 10001
    s = String(2147483647, "a")
    Debug.Print CStr(Err.Number)            ' expect: 10001
    Err.Clear
    ReDim a(2147483647) As Double
    Debug.Print CStr(Err.Number)            ' expect: 10021
    Err.Clear
    ReDim b(100000, 100000) As Long
    Debug.Print CStr(Err.Number)            ' expect: 10021
    Err.Clear
    ReDim b(2, 2) As Long
    b(2, 2) = 7
    Debug.Print Space(2) & CStr(b(2, 2))    ' expect:   7
End Sub
