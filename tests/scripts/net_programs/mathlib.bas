'#Language "OVB.NET"
Public Function Factorial(ByVal n As Integer) As Long
    If n <= 1 Then Return 1
    Return n * Factorial(n - 1)
End Function

Public Function Sum(ParamArray values() As Object) As Double
    Dim total As Double = 0
    For Each v As Object In values
        total += v
    Next
    Return total
End Function

Public Function Greeting(ByVal name As String, Optional ByVal greet As String = "Hello", Optional ByVal times As Integer = 1) As String
    Dim r As String = ""
    For i As Integer = 1 To times
        r &= greet & " " & name & "."
    Next
    Return r
End Function

Public Function NextId() As Integer
    Static id As Integer = 100
    id += 1
    Return id
End Function

Public Sub Twice(ByRef x As Integer)
    x *= 2
End Sub

Public Sub NotTwice(x As Integer)
    x *= 2
End Sub
