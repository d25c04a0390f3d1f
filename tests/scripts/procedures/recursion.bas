'#Language "OVB-COM"
Dim depth As Long

Sub Dive
    depth = depth + 1
    Dive
End Sub

Function Sum(ByVal n As Long) As Long
    If n > 0 Then Sum = n + Sum(n - 1)
End Function

Sub Main
    On Error Resume Next
    Dive
    Debug.Print Err.Number & " " & depth ' expect: 10062 32765
    On Error GoTo 0
    Debug.Print CStr(Sum(30000)) ' expect: 450015000
End Sub
