'#Language "OVB-COM"
'#Uses "link.cls"
' An object ends with the statement that drops its last reference.
Function Make(ByVal label As String, ByVal rest As Link) As Link
    Dim made As Link
    Set made = New Link
    made.Label = label
    Set made.Rest = rest
    Set Make = made
End Function

Sub Main
    Dim head As Link, kept(0) As Link
    Set head = Make("a", Make("b", Make("c", Nothing)))
    Set head = head.Rest ' expect: end of a
    Set kept(0) = head.Rest
    Debug.Print (kept(0) Is head.Rest) & " " & (kept(0) Is head) ' expect: True False
    Set head = head.Follower() ' expect: end of b
    Make "dropped", Nothing ' expect: end of dropped
    Set head = Nothing
    Debug.Print "one left" ' expect: one left
    Set kept(0) = Nothing ' expect: end of c
    Debug.Print "done" ' expect: done
End Sub
