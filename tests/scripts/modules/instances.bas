'#Language "OVB-COM"
'#Uses "counter.cls"
'#Uses "tally.bas"
Dim kept As Counter

Function Named(text As String) As Counter
    Set Named = New Counter
    Named.Name = text
End Function

Sub FailsHolding()
    Dim held As Counter
    Set held = Named("held")
    Err.Raise 55
End Sub

Sub Main
    Dim a As Counter, b As Counter, i As Long
    Set a = Named("a")
    Set b = a
    Set a = Nothing
    Debug.Print "still held"        ' expect: still held
    Set b = Nothing                 ' expect: end of a

    ' The low file numbers belong to the instance.
    Set a = Named("first"): Set b = Named("second")
    a.OpenLog: b.OpenLog: a.WriteLog: b.WriteLog: a.OpenShared
    On Error Resume Next
    Print #1, "main"
    Debug.Print CStr(Err.Number)    ' expect: 10052
    Set a = Nothing                 ' expect: end of first
    Set b = Nothing                 ' expect: end of second
    Debug.Print CStr(FileLen("first.txt")); FileLen("second.txt") ' expect: 7 8
    Err.Clear
    Print #300, "main"
    Close #300
    Debug.Print CStr(Err.Number); FileLen("first.log") ' expect: 0 6

    ' The terminator does not disturb an error that is on its way.
    FailsHolding                    ' expect: end of held
    Debug.Print CStr(Err.Number)    ' expect: 55

    ' An instance that was never initialised is not terminated.
    Ended = 0: Refusing = True
    Set a = New Counter
    Debug.Print CStr(Err.Number); a Is Nothing; Ended ' expect: 77True 0
    Refusing = False
    On Error GoTo 0

    For i = 1 To 5000
        Set b = New Counter
        Set b.Peer = a
        Set a = b
    Next
    Set b = Nothing: Set a = Nothing
    Debug.Print CStr(Ended)         ' expect: 5000

    ' A ring ends with the run too, or this test would leak.
    Set a = New Counter
    Set a.Peer = a
    Set kept = Named("kept")        ' expect: end of kept
End Sub
