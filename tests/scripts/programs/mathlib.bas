'#Language "OVB-COM"
' Used by uses_module.bas.
Option Explicit

Public Enum Shape
    Circle = 1
    Square
    Triangle = 10
End Enum

Public Const Pi As Double = 3.14159265358979
Public CallCount As Long
Private hidden As Long

Public Function Area(ByVal kind As Shape, ByVal size As Double) As Double
    CallCount = CallCount + 1
    Select Case kind
        Case Circle: Area = Pi * size * size
        Case Square: Area = size * size
        Case Triangle: Area = size * size * Sqr(3) / 4
        Case Else: Err.Raise 5, "mathlib.Area", "Unknown shape " & kind
    End Select
End Function

Public Property Get Secret() As Long
    Secret = hidden * 2
End Property

Public Property Let Secret(ByVal v As Long)
    hidden = v
End Property

Public Function Clamp(ByVal v As Double, Optional ByVal lo As Double = 0, Optional ByVal hi As Double = 1) As Double
    If v < lo Then v = lo
    If v > hi Then v = hi
    Clamp = v
End Function

Sub Main
    Debug.Print "mathlib main"
End Sub
