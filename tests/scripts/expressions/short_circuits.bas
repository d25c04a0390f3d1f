'#Language "OVB-COM"
Dim calls As String

Function Note(letter As String, answer As Boolean) As Boolean
    calls = calls & letter
    Note = answer
End Function

Sub Report(ByVal answer As Boolean)
    Debug.Print calls & " " & CStr(answer)
    calls = ""
End Sub

Sub Main
    Report Note("f", False) AndAlso Note("g", True) OrElse Note("h", True)
    ' expect: fh True
    Report Note("f", True) AndAlso Note("g", True) OrElse Note("h", False)
    ' expect: fg True
    Report Note("f", True) OrElse Note("g", True) AndAlso Note("h", False)
    ' expect: f True
    Report Note("f", False) OrElse Note("g", False) AndAlso Note("h", True) OrElse Not Note("i", True)
    ' expect: fgi False
    Report Note("f", False) And Note("g", True)
    ' expect: fg False
End Sub
