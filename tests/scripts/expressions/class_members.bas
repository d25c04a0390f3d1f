'#Language "OVB-COM"
'#Uses "link.cls"
Function Made(ByVal title As String, ByVal following As Link) As Link
    Set Made = New Link
    Made.Title = title
    Set Made.Following = following
End Function

Sub Twice(n As Long)
    n = n * 2
End Sub

Sub Main
    Dim a As New Link, b As New Link
    a.Amount = 1
    b.Amount = 10
    b.Bag = Array("x", "y", "z")
    a.GiveTo b
    Debug.Print b.Amount & " " & b.Title            ' expect: 11 y

    Twice b.Amount
    b.Bag(0) = "w"
    b.Cell(1) += 4
    Debug.Print b.Amount & " " & b.Bag(0) & " " & b.Cell(1)     ' expect: 22 w 4

    With b
        a.Add .Amount
        Debug.Print .Describe("<", suffix:=">") & a.Amount      ' expect: <22>23
    End With

    ' A field is still good when reading it has dropped the last reference to its object.
    Debug.Print Made("alone", Nothing).Title        ' expect: alone
    Dim head As Link, trail As String
    Set head = Made("p", Made("q", Made("r", Nothing)))
    Do Until head Is Nothing
        trail = trail & head.Title
        Set head = head.Following
    Loop
    Debug.Print trail                               ' expect: pqr

    ' As New makes its object again when it is next read, in whatever way.
    Set a = Nothing
    Set head = a
    Debug.Print CStr(head.Amount)                   ' expect: 0

    Set head = Nothing
    head.Add 1          ' error: (10094) ActiveX Automation: Object var is 'Nothing'.
End Sub
