'#Language "OVB.NET"
' A procedure that handled an error leaves none behind when it returns.
Sub FallsOutOfItsHandler()
    On Error GoTo Handler
    Err.Raise(11)
    Exit Sub
Handler:
    Debug.Print("handled " & Err.Number)
End Sub

Function Resumed() As Integer
    On Error Resume Next
    Err.Raise(13)
    Resumed = Err.Number
End Function

Sub Main()
    FallsOutOfItsHandler()          ' expect: handled 11
    Debug.Print(CStr(Err.Number))        ' expect: 0
    Dim r As Integer = Resumed()
    Debug.Print(r & " " & Err.Number) ' expect: 13 0
End Sub
