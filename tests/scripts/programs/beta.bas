'#Language "OVB-COM"
'#Uses "alpha.bas"
' The other half: it calls back, and uses the first half's type and enum inside its procedures.
Option Explicit
Public BetaHits As Long

Public Function Shout(ByVal s As String) As String
    BetaHits = BetaHits + 1
    Shout = UCase(s) & "!"
End Function

Public Function Halve(ByVal n As Long) As Long
    Halve = n \ 2
    If n > 1 Then Halve = Halve + Twice(n - 2)
End Function

Public Function PairText(ByVal l As Long, ByVal r As String) As String
    Dim p As Pair
    p.Left = l
    p.Right = r
    PairText = p.Left & p.Right
End Function

Public Function BetaName() As String
    BetaName = "beta " & Blue
End Function
