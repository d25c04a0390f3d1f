'#Language "OVB.NET"
' A jump out of a Try runs each Finally on its way, and ends the block for good.
Function Nested() As String
    Try
        Try
            Return "result"
        Finally
            Debug.Print "inner"
        End Try
        Debug.Print "the jump was lost"
    Finally
        Debug.Print "outer"
    End Try
    Return "fell through"
End Function

Sub Main()
    Debug.Print Nested()
    ' expect: inner
    ' expect: outer
    ' expect: result

    For i As Integer = 1 To 3
        Try
            Exit For
        Catch
            Debug.Print "a finished block caught the error"
        Finally
            Debug.Print "Exit For" ' expect: Exit For
        End Try
    Next

    Try
        Exit Try
        Debug.Print "after Exit Try"
    Finally
        Debug.Print "Exit Try"  ' expect: Exit Try
    End Try

    Try
        GoTo Outside
    Catch
        Debug.Print "a finished block caught the error"
    End Try
Outside:
    Err.Raise(5)                ' error: (5)
End Sub
