'#Language "OVB-COM"
Dim asked As String

Function T(n)
    asked = asked & n & " "
    T = n
End Function

Function Classify(v)
    asked = ""
    Select Case v
    ' A comment may stand before the first Case.
    Case T(1), T(3) To T(5), Is > T(10): Classify = "hit"
        Classify = Classify & "!"
    Case Else
        Classify = "else"
    Case 2
        Classify = "behind Case Else"
    End Select
    Classify = asked & Classify
End Function

Sub Main
    Debug.Print Classify(1)     ' expect: 1 hit!
    Debug.Print Classify(2)     ' expect: 1 3 10 else
    Debug.Print Classify(4)     ' expect: 1 3 5 hit!
    Debug.Print Classify(11)    ' expect: 1 3 5 10 hit!
    Debug.Print Classify(Null)  ' expect: 1 3 10 else
    Select Case "b"
    Case "a", "c" To "z"
        Debug.Print "no clause matches"
    End Select
    For Each v In Array(3, 4, 5)
        Select Case v
        Case 5 To 3
            Debug.Print "a range from high to low is empty"
        End Select
    Next
End Sub
