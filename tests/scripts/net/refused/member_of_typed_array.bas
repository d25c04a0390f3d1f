'#Language "OVB.NET"
' The members of Array are reached through an Object; a typed array must be indexed.
Sub Main
    Dim numbers(2) As Integer
    Debug.Print(numbers.Length) ' error: (10586)
End Sub
