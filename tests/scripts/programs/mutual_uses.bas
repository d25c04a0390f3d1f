'#Language "OVB-COM"
'#Uses "alpha.bas"
'#Uses "beta.bas"
' Two modules that use each other, with recursion that goes back and forth between them, their public variables,
' constants, enum and type.
Option Explicit

Sub Main
    Debug.Print Describe(Green); " "; Describe(Blue)
    Debug.Print Twice(5); Halve(7)
    Debug.Print AlphaHits; BetaHits
    AlphaHits = 100
    Debug.Print AlphaHits; BetaHits
    Debug.Print PairText(3, "x")
    Debug.Print AlphaName; " "; BetaName
    Dim c As Color
    c = Red
    Debug.Print c; Color.Blue; Greeting
End Sub
' expect: alpha:2:HELLO! alpha:10:HELLO!
' expect:  16 19
' expect:  2 2
' expect:  100 2
' expect: 3x
' expect: alpha beta 10
' expect:  1 10hello
