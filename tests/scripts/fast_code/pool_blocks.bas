'#Language "OVB-COM"
' Calls nested deep enough to fill several blocks of the memory that call frames come from: the way back through the
' blocks, a frame whose variables own nothing and one whose Sub has no variable to clear, and an error at the deepest
' point that an outer frame handles, after which the calls go as deep again.
Function Down(ByVal n As Long) As Long
    If n = 0 Then
        Down = 0
    Else
        Down = Down(n - 1) + 1
    End If
End Function

Function Wide(ByVal n As Long, ByVal last As Long) As Long
    Dim a As Long, b As Double, c
    a = n
    b = n / 2
    c = n
    If n = last Then
        Wide = 1 \ (n - n)
    ElseIf n > 0 Then
        Wide = Wide(n - 1, last) + a + CLng(b * 2) - c
    End If
End Function

Dim count As Long

Sub Tally(ByVal n As Long)
    count = count + 1
    If n > 0 Then Tally n - 1
End Sub

Function Handled(ByVal n As Long, ByVal last As Long) As String
    On Error GoTo failed
    Handled = CStr(Wide(n, last))
    Exit Function
failed:
    Handled = "error " & Err.Number & " then " & Down(3000)
End Function

Sub Main
    Debug.Print CStr(Down(20000) + Down(20000) + Down(19999)) ' expect: 59999
    Debug.Print CStr(Wide(6000, -1))                          ' expect: 18003000
    Debug.Print Handled(6000, 1)                              ' expect: error 10061 then 3000
    Debug.Print Handled(6000, 5990)                           ' expect: error 10061 then 3000
    Tally 25000
    Debug.Print CStr(count)                                   ' expect: 25001
    Debug.Print CStr(Down(32000))                             ' expect: 32000
End Sub
