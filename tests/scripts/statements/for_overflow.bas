'#Language "OVB-COM"
' An overflow of the counter resumes after the Next. After an error in the range the body is resumed: until its end is
' stored the loop goes from its counter to its counter, and until its step is stored, by 1.
Function Failing() As Integer
    Failing = 1 \ 0
End Function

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

    Dim i As Integer
    n = 0: Err.Clear
    For i = 1 To 10 Step 40000
        n = n + 1
        If n = 20 Then Exit For
    Next
    Debug.Print n & " " & i & " " & Err.Number ' expect: 10 11 10062

    n = 0: Err.Clear
    For i = 3 To 40000 Step 2
        n = n + 1
        If n = 20 Then Exit For
    Next
    Debug.Print n & " " & i & " " & Err.Number ' expect: 1 4 10062

    n = 0: Err.Clear
    For i = 5 To 10 Step Failing()
        n = n + 1
        If n = 20 Then Exit For
    Next
    Debug.Print n & " " & i & " " & Err.Number ' expect: 6 11 10061

    n = 0: Err.Clear: i = -2
    For i = Failing() To 10 Step -3
        n = n + 1
        If n = 20 Then Exit For
    Next
    Debug.Print n & " " & i & " " & Err.Number ' expect: 1 -1 10061
End Sub
