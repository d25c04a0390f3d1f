'#Language "OVB-COM"
' Select Case with single values, lists and ranges.
Sub Main
    Dim i As Long, sum As Long
    For i = 1 To CLng(Command) * 150000
        Select Case i Mod 20
        Case 0
            sum = sum + 3
        Case 1, 2, 3
            sum = sum + 1
        Case 4 To 9
            sum = sum - 1
        Case Is > 17
            sum = sum + 5
        Case Else
            sum = sum + 2
        End Select
    Next
    Debug.Print CStr(sum)
End Sub
