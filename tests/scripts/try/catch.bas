'#Language "OVB.NET"
Sub Fail()
    Err.Raise(5)
End Sub

Sub CleanUpAndFail()
    Try
        Fail()
    Finally
        Debug.Print "finally"
    End Try
    Debug.Print "the error was lost"
End Sub

Sub Main()
    Try
        CleanUpAndFail()        ' expect: finally
    Catch When False
        Debug.Print "When was ignored"
    Catch
        Debug.Print "caught"    ' expect: caught
    Catch
        Debug.Print "caught twice"
    End Try

    ' An error in a Catch body passes through the Finally to the enclosing block.
    Try
        Try
            Fail()
        Catch
            Throw
        Finally
            Debug.Print "inner finally" ' expect: inner finally
        End Try
    Catch
        Debug.Print "outer catch" ' expect: outer catch
    End Try

    ' A Finally body is not guarded by its own block.
    Try
        Try
            Debug.Print "body"  ' expect: body
        Catch
            Debug.Print "own catch"
        Finally
            Debug.Print "once"  ' expect: once
            Fail()
        End Try
    Catch
        Debug.Print "outer again" ' expect: outer again
    End Try

    ' An error in a Finally that runs for another one replaces it.
    Try
        Try
            Fail()
        Finally
            Err.Raise(6)
        End Try
    Catch
        Debug.Print CStr(Err.Number) ' expect: 6
    End Try
    Debug.Print "after"         ' expect: after
End Sub
