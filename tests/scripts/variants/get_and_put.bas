'#Language "OVB-COM"
' The bytes of a Variant in a file, and what Get makes of bytes that no Put wrote.
Function BytesOf(ByVal value) As String
    Dim b As Byte, i As Long
    Open "put.bin" For Output As #1 : Close #1
    Open "put.bin" For Binary As #1
    Put #1, , value
    For i = 1 To LOF(1)
        Get #1, i, b
        BytesOf = BytesOf & Right("0" & Hex(b), 2)
    Next
    Close #1
End Function

Function ValueOf(ByVal digits As String)
    Dim b As Byte, i As Long, value
    Open "get.bin" For Output As #1 : Close #1
    Open "get.bin" For Binary As #1
    For i = 1 To Len(digits) Step 2
        b = Val("&H" & Mid(digits, i, 2))
        Put #1, , b
    Next
    On Error Resume Next
    Get #1, 1, value
    If Err.Number <> 0 Then value = "error " & Err.Number
    Close #1
    ValueOf = value
End Function

Sub Main
    Dim grid(1 To 2, 0 To 0) As Byte, back, nested As String, i As Long
    grid(2, 0) = 9
    Debug.Print BytesOf("ab")           ' expect: 080002006162
    Debug.Print BytesOf(CInt(5))        ' expect: 02000500
    Debug.Print BytesOf(grid)           ' expect: 11200200010000000000000002000000010000000009

    back = ValueOf(BytesOf(Array(CDec(1.5), Array(), "x")))
    Debug.Print back(0) & " " & UBound(back(1)) & " " & back(2)         ' expect: 1.5 -1 x

    Debug.Print ValueOf("0340")                                         ' expect: error 10059
    Debug.Print ValueOf("0900")                                         ' expect: error 10080
    Debug.Print ValueOf("0800FFFF")                                     ' expect: error 10059
    Debug.Print ValueOf("05200800")                                     ' expect: error 10059
    Debug.Print ValueOf("052001000100002000000000")                     ' expect: error 10021
    For i = 1 To 300
        nested = nested & "0C2001000100000000000000"
    Next
    Debug.Print ValueOf(nested)                                         ' expect: error 10059
End Sub
