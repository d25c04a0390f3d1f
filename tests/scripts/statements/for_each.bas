'#Language "OVB-COM"
Sub Main
    Dim item, s As String, nobody As Object
    For Each item In Array("a", "b", "c")
        s = s & item
    Next
    For Each item In Array()
        s = "never"
    Next item
    Debug.Print s               ' expect: abc

    ' An array can be resized once a loop over it has been left.
    ReDim numbers(2) As Long
    For Each item In numbers
        Exit For
    Next
    ReDim numbers(5)
    Do
        For Each item In numbers
            Exit Do
        Next
    Loop
    ReDim Preserve numbers(7)
    Debug.Print CStr(UBound(numbers)) ' expect: 7

    ' The loop walks the array as it was when it began.
    ReDim letters(2) As String
    letters(0) = "x": letters(1) = "y": letters(2) = "z"
    s = ""
    For Each item In letters
        letters(1) = "changed"
        ReDim Preserve letters(1)
        s = s & item
    Next
    Debug.Print s & " " & UBound(letters)  ' expect: xyz 1

    For Each item In nobody     ' error: (10094)
    Next
End Sub
