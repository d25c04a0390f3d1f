'#Language "OVB.NET"
' Each way out of a Try runs its Finally, and the error or the jump then goes on.
Sub LeftByExitSub()
    Try
        Exit Sub
    Finally
        Debug.Print "Exit Sub"
    End Try
    Debug.Print "the Exit Sub was lost"
End Sub

Function LeftByExitFunction() As Integer
    LeftByExitFunction = 3
    Try
        Exit Function
    Finally
        Debug.Print "Exit Function"
    End Try
    LeftByExitFunction = 0
End Function

Dim kept As Integer
Property Stored() As Integer
    Get
        Try
            Return kept
        Finally
            Debug.Print "Return from Get"
        End Try
    End Get
    Set(ByVal value As Integer)
        Try
            Exit Property
        Finally
            Debug.Print "Exit Property"
        End Try
        kept = value
    End Set
End Property

Function RaisedInCatch() As String
    Try
        Try
            Err.Raise(5)
        Catch
            Err.Raise(6)
        Finally
            Debug.Print "after a raise in Catch"
        End Try
    Catch
        Return "outer " & Err.Number
    End Try
    Return "the error was lost"
End Function

Sub Main()
    LeftByExitSub()                     ' expect: Exit Sub
    Debug.Print(LeftByExitFunction() & "")   ' expect: Exit Function
    ' expect: 3
    Stored = 8                          ' expect: Exit Property
    Debug.Print(Stored & "")              ' expect: Return from Get
    ' expect: 0
    Debug.Print(RaisedInCatch())        ' expect: after a raise in Catch
    ' expect: outer 6

    Dim rounds As Integer
    Do
        rounds += 1
        Try
            If rounds = 2 Then Exit Do
        Finally
            Debug.Print "Do " & rounds
        End Try
    Loop
    ' expect: Do 1
    ' expect: Do 2
    While True
        Try
            Exit While
        Finally
            Debug.Print "Exit While"    ' expect: Exit While
        End Try
    End While

    Try
        GoTo Past
    Finally
        Debug.Print "GoTo"              ' expect: GoTo
    End Try
    Debug.Print "the GoTo was lost"
Past:
    Try
        Exit All
    Finally
        Debug.Print "finally after Exit All"
    End Try
End Sub
