'#Language "OVB.NET"
'#Uses "counter.cls"
' Objects of a script class, on their way between typed variables and boxes.
Sub Increment(ByRef value As Object)
    value += 1
End Sub

Sub Drop(ByRef value As Object)
    Debug.Print(TypeName(value))
    value = Nothing
End Sub

Sub Main
    Dim held As Object = New Counter
    Dim typed As Counter = held
    Debug.Print(typed Is held)              ' expect: True
    typed = Nothing
    Debug.Print(typed Is Nothing)           ' expect: True

    Dim several(1) As Counter
    several(1) = held
    several(1) = Nothing
    Debug.Print(several(1) Is Nothing)      ' expect: True

    typed = held
    AddHandler typed.Counting, AddressOf Increment
    AddHandler typed.Counting, AddressOf Increment
    Debug.Print(typed.After(5) & "")        ' expect: 7

    Drop(typed)                             ' expect: Counter
    Debug.Print(typed Is Nothing)           ' expect: True

    held = 3
    typed = held                            ' error: (10080) Type mismatch.
End Sub
