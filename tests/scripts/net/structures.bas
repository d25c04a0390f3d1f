'#Language "OVB.NET"
Structure Point
    Public X As Integer
    Dim Y As Integer
    Public Label As String
    Public Tag As Object
End Structure

Enum Colour
    Red
    Green = 5
End Enum

<Obsolete("kept for old callers"), CLSCompliant(True)> Private total As Double = 1.5

Property Doubled() As Double
    Get
        Return total * 2
    End Get
    Set(ByVal value As Double)
        total = value / 2
    End Set
End Property

Function Moved(ByVal p As Point, Optional ByVal by As Integer = 1) As Point
    p.X += by
    Return p
End Function

Function XOf(ByVal boxed As Object) As Object
    Return boxed.X
End Function

Sub Main
    Dim p As Point
    p.X = 1
    p.Label = "here"
    p.Tag = 2.5
    Dim q As Point = Moved(p)
    q.Tag += 1
    Debug.Print(p.X & " " & q.X & " " & q.Label.ToUpper() & " " & p.Tag & " " & q.Tag) ' expect: 1 2 HERE 2.5 3.5

    Dim points(1) As Point
    points(1) = q
    With points(1)
        .Y = 4
    End With
    For Each item As Point In points
        Debug.Print(item.X & "," & item.Y)
    Next
    ' expect: 0,0
    ' expect: 2,4

    Dim held As Object = q
    p = held
    Debug.Print(TypeName(held) & " " & held.X & " " & p.X) ' expect: Point 2 2

    p.X = 7
    held = p
    Debug.Print(XOf(held) & XOf(q))         ' expect: 72

    Doubled += 4
    Dim shade As Colour = Colour.Green
    Debug.Print(total & " " & shade)        ' expect: 3.5 5
End Sub
