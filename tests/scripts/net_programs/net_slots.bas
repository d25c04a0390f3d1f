'#Language "OVB.NET"
' Objects held in structure fields, arrays of structures grown and shrunk with ReDim Preserve, copies of
' structures and a two-dimensional array of objects: each object ends when its last holder lets it go.
'#Uses "token.cls"
Structure Slot
    Public Name As String
    Public Held As Token
    Public Extra As Object
    Public Values() As Integer
End Structure

Function MakeToken(ByVal label As String) As Token
    Dim t As New Token
    t.Label = label
    Return t
End Function

Sub Main()
    Dim slots() As Slot
    ReDim slots(1)
    slots(0).Name = "a"
    slots(0).Held = MakeToken("t1")
    slots(1).Held = MakeToken("t2")
    slots(1).Extra = MakeToken("t3")
    ReDim slots(1).Values(2)
    slots(1).Values(2) = 9
    ReDim Preserve slots(3)
    slots(3).Held = slots(0).Held
    Debug.Print(slots(3).Held.Label & " " & slots(1).Values(2) & " " & UBound(slots))
    Dim copy As Slot = slots(1)
    slots(1).Held = Nothing
    Debug.Print("copy holds " & copy.Held.Label)
    copy = Nothing_Slot()
    Debug.Print("copy cleared")
    ReDim Preserve slots(0)
    Debug.Print("shrunk")
    slots(0).Held = Nothing
    Debug.Print("t1 released")
    Erase slots
    Debug.Print("erased")
    Dim grid(,) As Token
    ReDim grid(1, 1)
    grid(1, 1) = MakeToken("g")
    ReDim Preserve grid(1, 2)
    Debug.Print(grid(1, 1).Label)
    Try
        ReDim Preserve grid(2, 2)
    Catch ex As Exception
        Debug.Print("preserve first dim: " & Err.Number)
    End Try
    grid = Nothing
    Debug.Print("done")
End Sub

Function Nothing_Slot() As Slot
    Dim s As Slot
    Return s
End Function
' expect: t1 9 3
' expect: copy holds t2
' expect: end t2
' expect: copy cleared
' expect: end t3
' expect: shrunk
' expect: end t1
' expect: t1 released
' expect: erased
' expect: g
' expect: preserve first dim: 10023
' expect: end g
' expect: done
