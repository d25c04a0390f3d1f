'#Language "OVB-COM"
'#Uses "beta.bas"
' Half of a pair of modules that use each other: it holds the types and constants, and calls the other half.
Option Explicit
Public Const Greeting = "hello"
Public Enum Color
    Red = 1
    Green
    Blue = 10
End Enum
Public Type Pair
    Left As Long
    Right As String
End Type
Public AlphaHits As Long

Public Function Describe(ByVal c As Color) As String
    AlphaHits = AlphaHits + 1
    Describe = "alpha:" & c & ":" & Shout(Greeting)
End Function

Public Function Twice(ByVal n As Long) As Long
    Twice = 2 * n
    If n > 0 Then Twice = Twice + Halve(n - 1)
End Function

Private Function Hidden() As String
    Hidden = "alpha hidden"
End Function

Public Function AlphaName() As String
    AlphaName = "alpha"
End Function
