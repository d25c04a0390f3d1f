'#Language "OVB-COM"
' Files as text in hexadecimal, for the scripts beside this one.

Function BytesOf(path As String) As String
    Dim f As Integer, i As Long, b As Byte, text As String
    f = FreeFile
    Open path For Binary Access Read As #f
    For i = 1 To LOF(f)
        Get #f, , b
        text = text & Right("0" & Hex(b), 2) & " "
    Next
    Close #f
    BytesOf = RTrim(text)
End Function

Sub MakeFile(path As String, bytes As String)
    Dim f As Integer, i As Long, b As Byte
    f = FreeFile
    Open path For Output As #f
    Close #f
    Open path For Binary As #f
    For i = 1 To Len(bytes) Step 3
        b = Val("&H" & Mid(bytes, i, 2))
        Put #f, , b
    Next
    Close #f
End Sub

' Prints the number of the trapped error, and clears it.
Sub ShowError(number As Long)
    Debug.Print CStr(number)
    Err.Clear
End Sub
