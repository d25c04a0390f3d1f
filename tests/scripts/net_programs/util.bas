'#Language "OVB.NET"
Public Log As String = ""
Public Const Version As String = "1.2"

Public Sub Note(ByVal text As String)
    Log &= text & ";"
End Sub

Public Function Max(ParamArray values() As Object) As Object
    Dim best As Object = Nothing
    For Each v As Object In values
        If best Is Nothing OrElse v > best Then best = v
    Next
    Return best
End Function

Public Function Forward(ParamArray values() As Object) As Object
    Return Max(values)
End Function

Public Function Describe(ByVal a As Integer, Optional ByVal b As Object = Nothing, Optional ByVal c As String = "c") As String
    Return a & "/" & IIf(b Is Nothing, "none", b) & "/" & c
End Function
