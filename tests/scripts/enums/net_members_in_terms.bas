'#Language "OVB.NET"
' A member's value may be written in terms of the members above it, which are names only inside the block.
Option Explicit On
Enum Priority
    Low = 1
    High = Low * 10
    Urgent = High + 5
    Mask = (Low Or High) And Not 2
    After
End Enum

Sub Main
    Dim Low As String = "own"
    Debug.Print(Priority.Urgent & " " & Priority.Mask & " " & Priority.After & " " & Low) ' expect: 15 9 10 own
End Sub
