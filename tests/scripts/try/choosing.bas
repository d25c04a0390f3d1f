'#Language "OVB.NET"
' Catches are asked in order, also when a When has to wait for a call.
Function Asked(ByVal answer As Boolean) As Boolean
    Debug.Print "?";
    Return answer
End Function

Function Outcome(ByVal problem As Exception) As String
    Try
        Throw problem
    Catch ex As ArgumentException When Asked(True)
        Return "argument"
    Catch ex As Exception When Asked(False)
        Return "never"
    Catch When Asked(True)
        Return "other"
    Finally
        Debug.Print "finally ";
    End Try
End Function

Function Counted() As Integer
    Static calls As Integer = 5
    calls += 1
    Return calls
End Function

Sub Main()
    Debug.Print Outcome(New ArgumentException("a")) ' expect: ?finally argument
    Debug.Print Outcome(New Exception("b"))         ' expect: ??finally other
    Debug.Print Counted() & Counted()               ' expect: 67
End Sub
