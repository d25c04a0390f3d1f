'#Language "OVB.NET"
'#Uses "resource.cls"
Delegate Function Operation(ByVal a As Integer, ByVal b As Integer) As Integer

Dim WithEvents watched As Resource

Function Add(ByVal a As Integer, ByVal b As Integer) As Integer
    Return a + b
End Function

Function Apply(ByVal op As Operation) As Integer
    Return op.Invoke(3, 4)
End Function

Sub Report(ByVal newName As String, ByRef cancel As Boolean)
    Debug.Print("to " & newName)
    cancel = newName = "bad"
End Sub

Sub Watch(ByVal newName As String, ByRef cancel As Boolean) Handles watched.Renamed
    Debug.Print("watched " & newName)
End Sub

Sub Greet(ByVal sender As Object, ByVal e As EventArgs)
    Debug.Print("from " & sender)
End Sub

Sub Main
    Dim op As Operation = AddressOf Add
    Debug.Print(op.Invoke(1, 2) & " " & Apply(AddressOf Add)) ' expect: 3 7
    Dim held As Object = op
    Debug.Print(held.Invoke(5, 6))          ' expect: 11
    Dim handler As New EventHandler(AddressOf Greet)
    handler.Invoke("afar", EventArgs.Empty) ' expect: from afar

    Dim source As New Resource
    AddHandler source.Renamed, AddressOf Report
    source.Name = "good"        ' expect: to good
    source.Name = "bad"         ' expect: to bad
    Debug.Print(source.Name)    ' expect: good
    RemoveHandler source.Renamed, AddressOf Report
    source.Name = "bad"
    Debug.Print(source.Name)    ' expect: bad

    watched = source
    source.Name = "last"        ' expect: watched last
    Dim other As New Resource
    watched = other
    source.Name = "no longer watched"
    other.Name = "other"        ' expect: watched other
    watched = Nothing
    other.Name = "nobody watches"

    ' A handler that is never removed must not outlive the run.
    AddHandler source.Renamed, AddressOf Report
    AddHandler source.Moved, AddressOf Report ' error: (10091) 'Resource' has no event 'Moved'.
End Sub
