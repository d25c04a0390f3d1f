'#Language "OVB-COM"
' A module that is started by name is a code module; a class header in it is refused.
VERSION 1.0 CLASS               ' error: (10564) Invalid instruction.
Sub Main
End Sub
