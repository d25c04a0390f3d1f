'#Language "OVB-COM"
'#Uses "gauge.cls"
' Errors where objects meet: raised in a property by a caller's assignment, in an event handler and passed back
' through RaiseEvent to the raiser's caller, in a terminator, inside a With block, in a handler, and
' when a helper with its own handler runs in the middle of another handler.
Option Explicit

Dim WithEvents watched As Gauge
Dim strict As Boolean
Dim serial As Long

Public Function NextSerial() As Long
    serial = serial + 1
    NextSerial = serial
End Function

Sub watched_Reading(ByVal value As Double, accept As Boolean)
    If strict And value > 50 Then Err.Raise 1234, "watcher", "too high for strict mode"
    If value = 13 Then accept = False
End Sub

Function TryLevel(g As Gauge, ByVal value As Double) As String
    On Error GoTo failed
    g.Level = value
    TryLevel = "ok " & g.Level
    Exit Function
failed:
    TryLevel = "failed " & (Err.Number And &HFFFF&) & " [" & Err.Source & "] " & Err.Description
End Function

Function Quiet(ByVal text As String) As Long
    On Error Resume Next
    Quiet = CLng(text)
    If Err.Number <> 0 Then Quiet = -1
End Function

Function Attempts(g As Gauge) As String
    Dim tries As Integer, values As Variant
    values = Array(150, -3, 13, 42)
    On Error GoTo retry
again:
    g.Level = values(tries)
    Attempts = "took " & values(tries) & " after " & tries & " tries, level " & g.Level & ", readings " & g.Readings
    Exit Function
retry:
    tries = tries + 1
    Resume again
End Function

Sub Nested()
    Dim saved As Long
    On Error GoTo outer
    Err.Raise 7001, "Nested", "first problem"
    Exit Sub
outer:
    saved = Err.Number
    Debug.Print "outer has"; Err.Number; " quiet"; Quiet("x"); " then"; Err.Number; " saved"; saved
    On Error GoTo 0
    Err.Raise saved + 1, "Nested", "second problem"
End Sub

Sub InWith(g As Gauge)
    On Error GoTo trouble
    With g
        .Level = 20
        Debug.Print "with level"; .Level
        .Level = 200
        Debug.Print "not reached"
    End With
    Exit Sub
trouble:
    Debug.Print "left with: "; Err.Description; " readings"; g.Readings
    Resume finish
finish:
    Debug.Print "finished"
End Sub

Sub Main
    Dim g As New Gauge
    Set watched = g
    Debug.Print g.Name; " "; TryLevel(g, 40); " | "; TryLevel(g, 101)
    Dim fresh As New Gauge
    Debug.Print TryLevel(fresh, -1); " | "; fresh.Name
    On Error Resume Next
    Debug.Print "level"; fresh.Level
    Debug.Print Err.Number - vbObjectError; Err.Source
    On Error GoTo 0
    Set fresh = Nothing
    Debug.Print "after fresh"; Err.Number

    strict = True
    Debug.Print TryLevel(g, 60); " | level"; g.Level
    strict = False
    Debug.Print Attempts(g)
    Debug.Print TryLevel(g, 13); " | readings"; g.Readings

    On Error GoTo caught
    Nested
    Debug.Print "not after Nested"
caught:
    Debug.Print "main caught"; Err.Number; " "; Err.Source; " "; Err.Description
    On Error GoTo 0
    InWith g
    Set watched = Nothing
    Set g = Nothing
    Debug.Print "end"; Err.Number
End Sub
' expect: gauge1 ok 40 | failed 1 [gauge1.Level] out of range: 101
' expect: failed 1 [gauge2.Level] out of range: -1 | gauge2
' expect:  2gauge2.Level
' expect: closing gauge2
' expect: error 2
' expect: after fresh 0
' expect: failed 1234 [watcher] too high for strict mode | level 40
' expect: took 13 after 2 tries, level 40, readings 1
' expect: ok 40 | readings 1
' expect: outer has 7001 quiet-1 then 0 saved 7001
' expect: main caught 7002 Nested second problem
' expect: with level 20
' expect: left with: out of range: 200 readings 2
' expect: finished
' expect: closing gauge1
' expect: level 20
' expect: error 0
' expect: end 0
