'#Language "OVB-COM"

Sub Main
    Dim who As String
    who = Command
    If who = "" Then who = "world"
    Debug.Print "Hello, " & who & "!"
End Sub
