'#Language "OVB-COM"
Sub CountInCaller(k As Long)
    For k = 1 To 3
    Next
End Sub

Sub Main
    Dim i As Long, n As Long, last As Long, x As Double, v, s As String
    For i = 3 To 1 Step -1
        s = s & i
    Next i
    Debug.Print s & " " & i     ' expect: 321 0

    ' The counter is assigned before the end is evaluated, and the end only once.
    i = 10
    For i = 1 To i + 2
        n = n + 1
    Next
    Debug.Print n & " " & i     ' expect: 3 4
    n = 0: last = 4
    For i = 1 To last
        last = 100: i = i + 1: n = n + 1
    Next
    Debug.Print CStr(n)         ' expect: 2

    ' The end and the step take the counter's type.
    n = 0
    For i = 1 To 2.6
        n = n + 1
    Next
    For i = 1 To 4 Step 1.6
        n = n + 10
    Next
    Debug.Print CStr(n)         ' expect: 23

    s = ""
    For x = 1 To 2 Step 0.5
        s = s & (x * 10) & ";"
    Next
    v = "1"
    For v = v To 2
        s = s & v
    Next
    For i = 1 To 0
        s = "never"
    Next
    Debug.Print s               ' expect: 10;15;20;12

    CountInCaller i
    Debug.Print CStr(i)         ' expect: 4
End Sub
