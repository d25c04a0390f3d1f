'#Language "OVB-COM"
' What Write # wrote comes back from Input # with its type.
Sub Main
    Dim line1 As String, item, i As Long
    Open "fields.txt" For Output As #1
    Write #1, 5, True, Null, CVErr(13)
    Write #1, "a,""b""", 1.5, #1/2/2000#
    Print #1, "  x y  ,"
    Print #1, """unclosed"
    Close #1

    Open "fields.txt" For Input As #1
    Line Input #1, line1
    Debug.Print line1                           ' expect: 5,#TRUE#,#NULL#,#ERROR 13#
    Close #1

    Open "fields.txt" For Input As #1
    For i = 1 To 9
        Input #1, item
        If VarType(item) = 8 Then Debug.Print "[" & item & "]" Else Debug.Print TypeName(item)
    Next
    Input #1, item                              ' error: (10055)
End Sub
' expect: Long
' expect: Boolean
' expect: Null
' expect: Error
' expect: [a,"b"]
' expect: Double
' expect: Date
' expect: [x y]
' expect: Empty
