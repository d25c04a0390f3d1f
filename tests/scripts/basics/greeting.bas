'#Language "OVB-COM"
Public Function Greeting(ByVal who As String) As String
    Greeting = "Hello, " & who & "!"
End Function
