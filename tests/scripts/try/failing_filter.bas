'#Language "OVB.NET"
' An error in a When condition only means that its Catch does not match: the next Catch is asked about the
' exception that was thrown, and Err still describes that one.
Function Fails() As Boolean
    Throw New InvalidOperationException("the filter failed")
End Function

Function Asked(ByVal answer As Boolean) As Boolean
    Debug.Print "?";
    Return answer
End Function

Sub ThroughFinally()
    Try
        Err.Raise(5005, "ledger", "original")
    Catch ex As Exception When Fails()
        Debug.Print("never")
    Finally
        Debug.Print("finally " & Err.Number)
    End Try
End Sub

Sub Main()
    For i As Integer = 1 To 4
        Try
            Throw New ArgumentException("try " & i)
        Catch ex As ArgumentException When i = 1 AndAlso Fails()
            Debug.Print("never")
        Catch ex As ArgumentException When CBool(IIf(i = 2, "not a Boolean", "False"))
            Debug.Print("never")
        Catch ex As ArgumentException When Asked(i = 3)
            Debug.Print(ex.Message)
        Catch ex As Exception
            Debug.Print(ex.Message & " " & Err.Number)
        End Try
    Next
    ' expect: ?try 1 10620
    ' expect: ?try 2 10620
    ' expect: ?try 3
    ' expect: ?try 4 10620

    Try
        ThroughFinally()                        ' expect: finally 5005
    Catch ex As Exception
        Debug.Print(ex.Source & " " & ex.Message) ' expect: ledger original
    End Try

    Try
        Throw New FormatException("unmatched")
    Catch ex As FormatException When Fails()
        Debug.Print("never")
    End Try                                     ' error: unmatched
End Sub
