'#Language "OVB-COM"
' Nothing on a line runs after an instruction that jumped.
Sub Leave(bad)
    If bad Then Exit Sub: Debug.Print "after Exit Sub"
    Debug.Print "stayed"
End Sub

Function Answer()
    Return "returned": Debug.Print "after Return"
End Function

Sub Main
    Dim i As Long, z As Long
    Leave True
    Leave False                 ' expect: stayed
    Debug.Print Answer()        ' expect: returned
    GoTo First: GoTo Other
Other:
    Debug.Print "second GoTo"
First:
    For i = 1 To 3
        Exit For: Debug.Print "after Exit For"
    Next
    Do
        Select Case i
        Case 1: Exit Do: Debug.Print "after Exit Do"
        End Select
    Loop
    On Error GoTo Handler
    i = 1 \ z
    Debug.Print "resumed"       ' expect: resumed
    Exit Sub
Handler:
    Resume Next: Debug.Print "after Resume"
End Sub
