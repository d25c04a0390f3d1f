'#Language "OVB-COM"
' Calls whose one argument is a Variant that an operation has just made, into frames of one to four Variants: results
' of each kind, Variants that come to hold a text before the frame ends, calls deep enough to fill several blocks of
' call frame memory, frames looked at from the bottom, and an error there that a caller far above handles.
Function Shown(v) As String
    Shown = TypeName(v) & " " & v
End Function

' The parameter alone; the result is a Long.
Function Halved(ByVal v) As Long
    Halved = v \ 2
End Function

' The parameter and the result, which may hold a text.
Function Marked(ByVal v)
    If v > 3 Then Marked = v & "!" Else Marked = v * 2
End Function

' And a local that may hold a text when the frame ends.
Function Kept(ByVal v)
    Dim t
    t = v + 1
    If t > 10 Then t = "big " & t
    Kept = t
End Function

' Four, and the parameter may come to hold a text.
Function Four(ByVal v)
    Dim s, t
    s = v * 2
    t = s - 1
    If t > 5 Then v = "v" & t
    Four = Shown(v) & " " & (s + t)
End Function

Function Halves(ByVal x)
    If x < 1 Then Halves = 0 Else Halves = Halves(x / 2) + 1
End Function

Function Down(ByVal n)
    If n > 0 Then
        Down = Down(n - 1) + 1
    Else
        Debug.Print CStr(Eval("n", 1)) & ", " & CStr(Eval("n", 3))
        Down = 0.5
    End If
End Function

Function Fails(ByVal n)
    If n > 0 Then Fails = Fails(n - 1) + 1 Else Fails = 1 / n
End Function

Function Guard(ByVal n)
    On Error Resume Next
    Guard = "failed"
    Guard = Fails(n)
    If Err.Number <> 0 Then Guard = Guard & " " & Err.Number
End Function

Sub Main
    Dim i, line
    For i = 1 To 5
        line = line & Halved(i * 3) & " " & Shown(Marked(i + 0.5)) & " " & Shown(Kept(i * 2.5)) & "; "
    Next
    Debug.Print line
    ' expect: 1 Double 3 Double 3.5; 3 Double 5 Double 6; 4 String 3.5! Double 8.5; 6 String 4.5! String big 11; 7 String 5.5! String big 13.5;
    line = ""
    For i = 1 To 4
        line = line & Four(i + 0) & " | "
    Next
    Debug.Print line
    ' expect: Long 1 3 | Long 2 7 | Long 3 11 | String v7 15 |
    Debug.Print CStr(Halves(1000.0)) & " " & CStr(Halves(0.5))
    ' expect: 10 0
    Debug.Print Shown(Down(20000))
    ' expect: 1, 3
    ' expect: Double 20000.5
    Debug.Print Guard(3000)                 ' expect: failed 10061
    Debug.Print Shown(Down(10))
    ' expect: 1, 3
    ' expect: Double 10.5
End Sub
