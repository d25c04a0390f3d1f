'#Language "OVB-COM"
' Events of one class caught by two WithEvents variables: the object passes itself and a ByRef count, an error
' raised in a handler reaches the trap of the procedure that raised the event, or its caller's, and one object
' held by both variables calls both handlers in the order they were connected.
'#Uses "alarm.cls"
Option Explicit
Dim WithEvents morning As Alarm
Dim WithEvents evening As Alarm

Sub morning_Ring(ByVal source As Alarm, ByRef snoozes As Integer)
    snoozes = snoozes + 2
    Debug.Print "morning handler sees "; source.Name; " "; source Is morning
End Sub

Sub evening_Ring(ByVal source As Alarm, ByRef snoozes As Integer)
    If source.Name = "bad" Then Err.Raise 1000 + Len(source.Name), "evening", "no ringing at night"
    snoozes = 7
End Sub

Sub Main
    Set morning = New Alarm
    morning.Name = "early"
    Set evening = New Alarm
    evening.Name = "late"
    Debug.Print morning.Sound; evening.Sound
    evening.Name = "bad"
    Debug.Print evening.Sound
    On Error Resume Next
    Debug.Print evening.SoundLoud
    Debug.Print Err.Number; " "; Err.Source; " "; Err.Description
    On Error GoTo 0
    Set evening = morning
    Debug.Print evening.Sound
End Sub
' expect: morning handler sees early True
' expect:  2 7
' expect: -1003
' expect:  1003 evening no ringing at night
' expect: morning handler sees early True
' expect:  7
