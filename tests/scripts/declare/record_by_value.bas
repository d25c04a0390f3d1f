'#Language "OVB-COM"
Type Point
    x As Long
End Type
Declare Sub Take Lib "kernel32" (ByVal p As Point)          ' error: (10513)
Sub Main
End Sub
