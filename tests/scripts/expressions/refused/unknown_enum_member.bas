'#Language "OVB-COM"
Enum Tint
    Red
End Enum

Sub Main
    x = Tint.Red
    x = Tint.Blue       ' error: (10592) Expecting an element identifier.
End Sub
