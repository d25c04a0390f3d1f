'#Language "OVB-COM"
' Types, an enum and constants that the geometry module and its users share.
Public Enum Unit
    uMm = 1
    uCm = 10
    uM = 1000
End Enum
Public Type Point
    X As Double
    Y As Double
End Type
Public Type Path
    Name As String
    Pts(1 To 3) As Point
    Count As Integer
    Scale As Unit
End Type
Public Const Origin As String = "O"
Public Const Label As String = Origin & "-path"
