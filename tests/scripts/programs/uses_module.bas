'#Language "OVB-COM"
' One module that uses another: its enum, constant, variables, properties and functions, an error raised in it,
' and Eval and Execute over this module's names.
'#Uses "mathlib.bas"
Option Explicit

Dim moduleLevel As String

Sub Main
    Debug.Print Format(Area(Circle, 2), "0.0000"); " "; Area(Square, 3); " "; Format(Area(Triangle, 2), "0.000")
    Debug.Print Square; Triangle; Shape.Circle
    Debug.Print CallCount
    Secret = 21
    Debug.Print Secret
    Debug.Print Clamp(5); Clamp(-1); Clamp(0.5, , 0.2); Clamp(7, 1, 10)
    On Error Resume Next
    Dim x As Double
    x = Area(99, 1)
    Debug.Print Err.Number; Err.Source; " "; Err.Description
    On Error GoTo 0
    Debug.Print Eval("1 + 2 * 3"); Eval("Len(""hello"")"); Eval("Pi * 2 > 6")
    moduleLevel = "set"
    Execute "moduleLevel = moduleLevel & ""!"""
    Debug.Print moduleLevel
    Dim n As Integer
    n = 5
    Debug.Print Eval("n * 2")
End Sub
' expect: 12.5664  9 1.732
' expect:  2 10 1
' expect:  3
' expect:  42
' expect:  1 0 0.2 7
' expect:  5mathlib.Area Unknown shape 99
' expect:  7 5True
' expect: set!
' expect:  10
