'#Language "OVB-COM"
Function Branch(v)
    If v = 1 Then               ' a comment leaves this a block If
        Branch = "one"
Two: ElseIf v = 2 Then          ' a label does not hide how a line continues a block
        Branch = "two"
Other: Else
        Branch = "other"
Done: End If
End Function

Sub Main
    Dim unknown, n As Long, s As String
    unknown = Null
    Debug.Print Branch(1) & Branch(2) & Branch(3) & Branch(unknown) ' expect: onetwootherother
    If unknown Then s = "then" Else s = "else": s = s & "!"
    Debug.Print s               ' expect: else!
    If n = 1 Then s = "a": s = "b"
    Debug.Print s               ' expect: else!

    While unknown
        Debug.Print "Null is not True"
    Wend
    Do Until True
        n = n + 100
    Loop
    Do
        n = n + 1
    Loop Until True
    Do
        n = n + 1
        If n = 4 Then Exit Do
    Loop Until unknown
    Debug.Print CStr(n)         ' expect: 4

    Do While True
        For n = 1 To 9
            If n = 2 Then GoTo Skip
            If n = 3 Then Exit Do
Skip:   Next
    Loop
    Debug.Print CStr(n)         ' expect: 3
End Sub
