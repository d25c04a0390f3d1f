'#Language "OVB-COM"
Dim z As Long

Sub Fail
    Debug.Print CStr(1 \ z)
End Sub

Sub FailInHandler
    On Error GoTo Handler
    Fail
Handler:
    Err.Raise 1234
End Sub

' The first error of a line is the one handled.
Sub FirstOfTwo
    On Error GoTo Caught
    Err.Raise 5: Err.Raise 6
    Exit Sub
Caught:
    Debug.Print CStr(Err.Number)
End Sub

Sub LeaveEarly
    Exit Sub
End Sub

Sub FallOffTheEnd
End Sub

Sub Main
    Dim a As Long, b As Long, c As Long
    FirstOfTwo                  ' expect: 5
    On Error Resume Next
    a = 1: b = 1 \ z: c = 3
    Debug.Print a & " " & c & " " & Err.Number ' expect: 1 0 10061
    If 1 \ z = 1 Then
        Debug.Print "a failed condition resumes in its body" ' expect: a failed condition resumes in its body
    End If

    FailInHandler
    FallOffTheEnd
    Debug.Print CStr(Err.Number) ' expect: 1234
    LeaveEarly
    Debug.Print CStr(Err.Number) ' expect: 0
    Resume Next
    Debug.Print CStr(Err.Number) ' expect: 10071

    On Error GoTo Handler
Again:
    Fail                        ' expect: 1
    On Error GoTo 0
    z = 0
    b = 1 \ z                   ' error: (10061) Divide by zero.
Handler:
    z = 1
    Resume Again
End Sub
