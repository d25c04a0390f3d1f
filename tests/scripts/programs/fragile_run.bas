'#Language "OVB-COM"
' Errors that objects meet: one raised in Class_Initialize leaves the variable Nothing, one three calls deep in a
' recursion reaches the caller's trap, constant expressions that fail do so when they run, where they can be trapped,
' and an event raised from Class_Terminate finds no listener once the WithEvents variable has let go.
'#Uses "fragile_flags.bas"
'#Uses "fragile.cls"
Option Explicit
Dim WithEvents f As Fragile

Sub f_Gone(ByVal name As String)
    Debug.Print "gone event "; name
End Sub

Sub Main
    Dim a As Fragile
    FragileRefuse = True
    On Error Resume Next
    Set a = New Fragile
    Debug.Print Err.Number - vbObjectError; " "; Err.Description; " "; a Is Nothing
    Err.Clear
    FragileRefuse = False
    Set a = New Fragile
    Debug.Print Err.Number; a.Name
    Debug.Print a.Chain(3)
    Debug.Print Err.Number; " "; Err.Description
    Err.Clear
    Dim x As Double, i As Integer
    x = 1 / 0
    Debug.Print Err.Number; x
    Err.Clear
    i = 30000 + 30000
    Debug.Print Err.Number; i
    Err.Clear
    x = -(1 \ 0) + 2
    Debug.Print Err.Number; x
    Err.Clear
    Debug.Print a.Fact(10)
    a.Name = "loud"
    Set a = Nothing
    Debug.Print "after loud"
    Err.Clear
    On Error GoTo 0
    Set f = New Fragile
    f.Name = "watched"
    Dim g As Fragile
    Set g = f
    Set f = Nothing
    Debug.Print "f cleared"
    Set f = g
    Set g = Nothing
    Set f = Nothing
    Debug.Print "end"
End Sub
' expect:  7 Refused to start True
' expect:  0f
' expect:  10061 Divide by zero.
' expect:  10061 0
' expect:  10062 0
' expect:  10061 0
' expect:  3628800
' expect: terminate loud
' expect: after loud
' expect: f cleared
' expect: terminate watched
' expect: end
