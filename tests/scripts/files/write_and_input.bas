'#Language "OVB-COM"

Type Pair
    Label As String
    Amount As Double
End Type

Sub Main
    Dim s As String, v(4), i As Integer, p As Pair, d As Date
    Open "a.txt" For Output As #1
    Write #1, "a""b,c", 5, True, Null, #3/5/2024#
    Write #1, LCase("X, y"), 1 / 4, #3/5/2024#
    Print #1, "  two words  , 12"
    Close #1

    Open "a.txt" For Input As #1
    Line Input #1, s
    Debug.Print s               ' expect: "a""b,c",5,#TRUE#,#NULL#,#3/5/2024#
    Seek #1, 1
    Input #1, v(0), v(1), v(2), v(3), v(4)
    For i = 0 To 4
        Debug.Print TypeName(v(i)); ":"; v(i)
    Next
    ' expect: String:a"b,c
    ' expect: Long: 5
    ' expect: Boolean:True
    ' expect: Null:Null
    ' expect: Date:3/5/2024
    Input #1, p.Label, p.Amount, d
    Debug.Print p.Label; p.Amount; Year(d) ' expect: x, y 0.25 2024
    Input #1, s, i
    Debug.Print "["; s; "]"; i  ' expect: [two words] 12
    Input #1, s                 ' error: (10053) Attempt to read past end-of-file.
End Sub
