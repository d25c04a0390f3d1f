'#Language "OVB-COM"
' An overflow of the counter resumes after the Next.
Sub Main
    Dim b As Byte, n As Long
    On Error Resume Next
    For b = 250 To 255
        n = n + 1
    Next
    Debug.Print n & " " & b & " " & Err.Number ' expect: 6 255 10062

    n = 0: Err.Clear
    For b = 250 To 255 Step 2
        n = n + 1
    Next
    Debug.Print n & " " & b & " " & Err.Number ' expect: 3 254 10062
End Sub
