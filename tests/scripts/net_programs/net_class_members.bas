'#Language "OVB.NET"
' Class members: a default property with a parameter and AddHandler on its event, a Static local per instance,
' a property that returns an array, nested With on objects, fields and elements passed ByRef, WithEvents
' variables inside a class that handle two sources with Me as the sender, and Char and TryParse.
'#Uses "matrix.cls"
'#Uses "box.cls"
'#Uses "ticker.cls"
'#Uses "listener.cls"
Dim changes As Integer

Sub Counted(ByVal sender As Object, ByVal row As Integer, ByVal col As Integer)
    changes += 1
End Sub

Structure Pt
    Public X As Integer
    Public Y As Integer
End Structure

Function MakePt(ByVal x As Integer, ByVal y As Integer) As Pt
    Dim p As Pt
    p.X = x : p.Y = y
    Return p
End Function

Sub Triple(ByRef n As Integer)
    n *= 3
End Sub

Sub Bump(Optional ByRef n As Integer = 0)
    n += 1
End Sub

Function NameOf(ByVal b As Box) As String
    Return b.Name
End Function

Sub Main()
    MatrixPart()
    BoxPart()
    EventPart()
End Sub

Sub MatrixPart()
    Dim a As New Matrix
    a.Init(2, 3)
    AddHandler a.Changed, AddressOf Counted
    For i As Integer = 0 To 1
        For j As Integer = 0 To 2
            a.Cell(i * 3 + j) = i * 3 + j + 1
        Next
    Next
    Dim b As New Matrix
    b.Init(3, 2)
    b(0) = 1 : b(2) = 0 : b(4) = -1
    b(1) = 2 : b(3) = 1 : b(5) = 0
    Dim c As Matrix = a.Times(b)
    Debug.Print(a.Text() & " x " & b.Text() & " = " & c.Text() & " " & changes)
    Debug.Print(c(3) & " " & c.Rows & "x" & c.Cols)
    Try
        a.Times(a)
    Catch ex As ArgumentException
        Debug.Print(ex.Message)
    End Try
    Dim o As Object = c
    Debug.Print(o(1) & " " & o.Cell(2) & " " & o.Text())
End Sub

Sub BoxPart()
    Dim a As New Box, b As New Box
    Debug.Print(a.Tick() & a.Tick() & b.Tick() & a.Tick())
    Debug.Print(a.Items(1) & " " & UBound(a.Items) & " " & MakePt(3, 4).Y & " " & a.Self().Self().Name & " " & NameOf(a.Self()))
    With a
        .Count = 5
        With .Child
            .Name = "inner"
            .Count = 7
        End With
        Debug.Print(.Child.Name & " " & .Child.Count & " " & .Count)
    End With
    a.Child.Child.Count = 99
    Debug.Print(a.Child.Child.Name & " " & a.Child.Child.Count)
    Triple(a.Count)
    Debug.Print("field byref " & a.Count)
    a.Size = 10
    Triple(a.Size)
    Debug.Print("property byref " & a.Size & " " & a.Count)
    Dim pts(2) As Pt
    pts(1).X = 4
    Triple(pts(1).X)
    Debug.Print("element field " & pts(1).X)
    Dim m As Integer = 1
    Bump(m)
    Bump()
    Debug.Print("optional byref " & m)
    a.Child = Nothing
    Debug.Print(a.Child.Name)
    Dim late As Object = a
    late.Count = 2
    Triple(late.Count)
    Debug.Print("late byref " & a.Count)
End Sub

Sub EventPart()
    Dim a As New Ticker, b As New Ticker
    a.Name = "a" : b.Name = "b"
    Dim l As New Listener
    l.Watch(a, b)
    a.Run(3)
    b.Run(2)
    Debug.Print(l.History)
    l.Watch(Nothing, a)
    b.Run(1)
    a.Run(1)
    Debug.Print(l.History)
    l = Nothing
    a.Run(1)
    Dim c As Char = "x"c
    Dim chars() As Char = {"d"c, "a"c, "c"c}
    Array.Sort(chars)
    Dim s As New String(chars)
    Dim total As Integer = 0
    For Each ch As Char In s.ToCharArray()
        total += AscW(ch) - AscW("a"c) + 1
    Next
    Select Case c
        Case "a"c To "m"c : Debug.Print("early")
        Case "n"c To "z"c : Debug.Print("late " & s & " " & total & " " & Char.IsLetter(c) & " " & (c > "w"c) & " " & ChrW(AscW(c) + 1))
    End Select
    Dim parsed As Integer
    Dim d As Double
    Debug.Print(Integer.TryParse("12x", parsed) & " " & parsed & " " & Integer.TryParse("-77", parsed) & " " & parsed & " " & Double.TryParse("2.5", d) & " " & d)
End Sub
' expect: [1,2,3;4,5,6] x [1,2;0,1;-1,0] = [-2,4;-2,13] 6
' expect: 13 2x2
' expect: shapes differ
' expect: 4 -2 [-2,4;-2,13]
' expect: 1213
' expect: 20 2 4 box box
' expect: inner 7 5
' expect: inner.child 99
' expect: field byref 15
' expect: property byref 10 5
' expect: element field 12
' expect: optional byref 2
' expect: box.child
' expect: late byref 2
' expect: a total 3
' expect: b total 10
' expect: 123|a|'1'2|b|
' expect: b total 0
' expect: a total 15
' expect: 123|a|'1'2|b|'1|a|
' expect: listener gone
' expect: a total 0
' expect: late acd 8 True True y
' expect: False 0 True -77 True 2.5
