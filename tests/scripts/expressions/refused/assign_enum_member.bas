'#Language "OVB-COM"
Enum Tint
    Red
End Enum

Sub Main
    Red = 1     ' error: (10613) Can't assign a value to a constant.
End Sub
