'#Language "OVB.NET"
' Outside its block an enum member is named through its type.
Enum Priority
    Low = 1
    High = Low + 1
End Enum

Sub Main
    Debug.Print(High) ' error: (10608)
End Sub
