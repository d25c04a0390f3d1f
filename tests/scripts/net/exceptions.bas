'#Language "OVB.NET"
Sub Check(ByVal age As Integer)
    If age < 0 Then Throw New ArgumentOutOfRangeException("age", "negative")
End Sub

Sub Main
    Try
        Throw New Exception("x")
    Catch ex As Exception When ex.Message = "y"
        Debug.Print("When was ignored")
    Catch ex As Exception When ex.Message = "x"
        Debug.Print(ex.Message & " " & Err.Description) ' expect: x x
    End Try

    Dim zero As Integer
    Try
        Debug.Print(1 \ zero)
    Catch ex As OverflowException
        Debug.Print("the wrong type caught it")
    Catch ex As ArithmeticException
        Debug.Print(Err.Number & " " & ex.ToString()) ' expect: 10061 System.DivideByZeroException: Divide by zero.
    End Try

    Try
        Throw New OverflowException
    Catch
        Debug.Print(CStr(Err.Number))           ' expect: 10062
    End Try

    Try
        Err.Raise(1234, "ledger", "no such account")
    Catch ex As Exception
        Debug.Print(ex.Source & ": " & ex.Message & " " & Err.Number) ' expect: ledger: no such account 1234
    End Try

    Try
        Try
            Check(-1)
        Catch inner As ArgumentException
            Throw New InvalidOperationException("outer", inner)
        End Try
    Catch ex As Exception
        Debug.Print(TypeName(ex) & " " & ex.InnerException.ParamName) ' expect: InvalidOperationException age
    End Try

    Dim own As New ApplicationException("same")
    Try
        Try
            Throw own
        Catch
            Throw
        End Try
    Catch ex As Exception
        Debug.Print(CStr(ex Is own))            ' expect: True
    End Try

    Try
        Dim none As Object
        Debug.Print(none.Length)
    Catch ex As NullReferenceException
        Debug.Print(CStr(Err.Number))           ' expect: 10094
    End Try

    Throw New Exception("nobody catches this")  ' error: nobody catches this
End Sub
