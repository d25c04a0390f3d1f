'#Language "OVB-COM"
Dim cells(3) As String

Property Get Cell(Optional ByVal i As Long = 1) As String
    Cell = cells(i)
End Property

Property Let Cell(Optional ByVal i As Long = 1, _
                  newText As String)
    cells(i) = newText
    newText = "the value is always a copy"
End Property

Sub Main
    Dim s As String
    s = "b"
    Cell(2) = s
    Cell(1) = "a"
    Cell(2) &= "c"
    Debug.Print Cell & Cell(2) & s ' expect: abcb
End Sub
