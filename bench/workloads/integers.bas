'#Language "OVB-COM"
' An integer loop with If and Mod.
Sub Main
    Dim i As Long, n As Long, sum As Long
    n = CLng(Command) * 300000
    For i = 1 To n
        If i Mod 3 = 0 Then
            sum = sum + i Mod 7
        ElseIf i Mod 5 = 0 Then
            sum = sum - 1
        End If
    Next
    Debug.Print CStr(sum)
End Sub
