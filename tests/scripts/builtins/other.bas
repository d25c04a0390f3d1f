'#Language "OVB-COM"
Public Function Answer()
    Answer = 42
End Function
Sub Main
    Debug.Print "other: "; Command
End Sub
