'#Language "OVB-COM"
Sub Main
    Dim bytes() As Byte, sized(3) As Byte, s As String, v
    bytes = "AB"
    Debug.Print UBound(bytes) & " " & bytes(0) & " " & bytes(1) & " " & bytes(2)    ' expect: 3 65 0 66
    s = bytes
    Debug.Print s                       ' expect: AB

    On Error Resume Next
    v = "AB"
    sized = v
    Debug.Print CStr(Err.Number)        ' expect: 10618
End Sub
