'#Language "OVB-COM"
'#Uses "counter.cls"
' Method calls of objects held in typed variables, which run in the object's instance while the caller's frame waits.
Public Shared As Counter

Function Chain() As Counter
    Dim first As Counter
    Set first = New Counter
    Set first.Inner = New Counter
    Set first.Inner.Inner = New Counter
    first.Add 10
    first.Inner.Add 20
    first.Inner.Inner.Add 30
    Set Chain = first
End Function

Sub Main
    Dim c As Counter, i As Long, sum As Long
    Set c = New Counter
    For i = 1 To 1000
        c.Add i
        sum = sum + c.Count()
    Next
    Debug.Print CStr(c.Count()) & " " & CStr(sum) ' expect: 500500 167167000

    ' The method holds its object while it runs; the terminator runs when it returns.
    Set Shared = New Counter
    Shared.Add 5
    Debug.Print CStr(Shared.DropShared(2)) ' expect: dropped 5 7 True
    ' expect: end of 7
    ' expect: 7

    ' An error three methods deep goes to the caller's handler; the objects keep their variables.
    Dim top As Counter, result As Long
    Set top = Chain()
    Debug.Print CStr(top.Level(3, 4)) ' expect: 60
    On Error GoTo failed
    result = top.Level(3, 0)
    Debug.Print "not reached"
    ' expect: failed 10061 0
back:
    On Error GoTo 0
    Debug.Print CStr(top.Count()) & " " & CStr(top.Inner.Count()) & " " & CStr(top.Inner.Inner.Count()) ' expect: 11 21 31
    Debug.Print CStr(top.Level(3, 5)) ' expect: 57

    ' A method of a variable that holds Nothing.
    Dim none As Counter
    On Error Resume Next
    none.Add 1
    Debug.Print CStr(Err.Number) ' expect: 10094
    Err.Clear
    sum = none.Count()
    Debug.Print CStr(sum) & " " & CStr(Err.Number) ' expect: 167167000 10094
    On Error GoTo 0
    Set top = Nothing ' expect: end of 12
    ' expect: end of 22
    ' expect: end of 32
    Exit Sub
failed:
    Debug.Print "failed " & CStr(Err.Number) & " " & CStr(result)
    Resume back
End Sub
' expect: end of 500500
