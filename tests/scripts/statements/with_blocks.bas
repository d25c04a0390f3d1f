'#Language "OVB-COM"
' A leading dot always means the object of its own With.
Type Tag
    Label As String
End Type

Dim tags(1) As Tag

Sub Main
    Dim i As Long
    tags(0).Label = "outer"
    tags(1).Label = "inner"
    With tags(0)
        For i = 1 To 2
            With tags(1)
                Exit For
            End With
        Next
        Debug.Print .Label      ' expect: outer
        With tags(1)
            GoTo Outside
        End With
Outside:
        Debug.Print .Label      ' expect: outer

        On Error Resume Next
        With tags(9)
            Err.Clear
            .Label = "lost"
            Debug.Print CStr(Err.Number) ' expect: 10035
        End With
        Debug.Print .Label      ' expect: outer

        On Error GoTo Handler
        i = UBound(tags) \ (i - 1)
        Debug.Print .Label      ' expect: outer
    End With

    On Error GoTo 0
    GoTo Inside
    With tags(1)
Inside: Debug.Print .Label      ' error: (10035)
    End With
Handler:
    Resume Next
End Sub
