'#Language "OVB.NET"
' A class with properties, events, Initialize and Terminate, children held in an array of objects, optional
' and ParamArray parameters, objects passed by value and by reference, and a Static counter in another module.
'#Uses "counts.bas"
'#Uses "shape.cls"
Dim WithEvents watched As Shape
Dim resizes As Integer

Sub OnResized(ByVal oldArea As Double, ByVal newArea As Double) Handles watched.Resized
    resizes += 1
    Debug.Print("resized " & oldArea & " -> " & newArea)
End Sub

Sub OnRefused(ByVal reason As String, ByRef retry As Boolean) Handles watched.Refused
    Debug.Print("refused " & reason)
    retry = reason.Contains("-")
End Sub

Function Make(ByVal name As String, ByVal w As Double, Optional ByVal h As Double = 0) As Shape
    Dim s As New Shape
    s.Name = name & NextSerial()
    If h = 0 Then s.Resize(w) Else s.Resize(w, h)
    Return s
End Function

Sub Rename(ByVal s As Shape, ByVal name As String)
    s.Name = name
    s = Nothing
End Sub

Sub Replace(ByRef s As Shape)
    s = Make("replacement", 1)
End Sub

Function Largest(ByVal ParamArray shapes() As Shape) As Shape
    Dim best As Shape = Nothing
    For Each s As Shape In shapes
        If best Is Nothing OrElse s.Area > best.Area Then best = s
    Next
    Return best
End Function

Sub Main()
    watched = Make("root", 2, 3)
    Debug.Print(watched.Name & " " & watched.Area & " " & Live)
    watched.Add(Make("a", 1)).Add(Make("b", 2, 0.5))
    Dim c As Shape = Make("c", 1.5)
    c.Add(Make("d", 0.5))
    watched.Add(c)
    Debug.Print(watched.Count() & " " & watched.Count(True) & " " & watched.Area & " " & Live)
    Debug.Print(watched.Describe())
    watched.Width = 4
    Try
        watched.Resize(0)
    Catch ex As ArgumentOutOfRangeException
        Debug.Print("caught " & ex.ParamName & ": " & ex.Message)
    End Try
    watched.Resize(-1, 2)
    Debug.Print("resizes " & resizes & " area " & watched.Area)
    Try
        watched.Add(watched)
    Catch ex As InvalidOperationException
        Debug.Print(ex.Message)
    End Try
    Rename(c, "renamed")
    Debug.Print(c.Name & " " & (c IsNot Nothing))
    Dim r As Shape = c
    Replace(r)
    Debug.Print(r.Name & " " & c.Name & " " & (r Is c))
    Dim big As Shape = Largest(r, c, watched)
    Debug.Print("largest " & big.Name & " " & (Largest() Is Nothing))
    Dim late As Object = c
    late.Tag = 42
    Debug.Print(late.Describe(1) & " " & c.Tag + 1 & " " & TypeName(late) & " " & (TypeOf late Is Shape))
    r = Nothing
    Debug.Print("live " & Live)
    c = Nothing
    late = Nothing
    Debug.Print("live " & Live)
    watched.Clear()
    Debug.Print("live " & Live)
    big = Nothing
    watched = Nothing
    Debug.Print("live " & Live)
End Sub
' expect: root101 6 1
' expect: 3 4 10.5 5
' expect: root101 6.0
' expect:   a102 1.0
' expect:   b103 1.0
' expect:   c104 2.3
' expect:     d105 0.3
' expect: resized 10.5 -> 16.5
' expect: refused size 0x0
' expect: caught w: size must be positive
' expect: Parameter name: w
' expect: refused size -1x2
' expect: resized 16.5 -> 6.5
' expect: resizes 2 area 6.5
' expect: a shape cannot hold itself
' expect: renamed True
' expect: replacement106 renamed False
' expect: largest root101 True
' expect:  renamed 2.3
' expect:    d105 0.3 43 Shape True
' expect: gone replacement106
' expect: live 5
' expect: live 5
' expect: gone a102
' expect: gone b103
' expect: gone renamed
' expect: gone d105
' expect: live 1
' expect: gone root101
' expect: live 0
