'#Language "OVB.NET"
' An error that no block takes goes to On Error; End runs no Finally.
Sub Main()
    On Error GoTo Handler
    Try
        Err.Raise(5)
    Catch
        Err.Raise(6)
    End Try
    Debug.Print "the error was lost"
Handler:
    Debug.Print CStr(Err.Number) ' expect: 6
    Try
        End
    Finally
        Debug.Print "finally after End"
    End Try
End Sub
