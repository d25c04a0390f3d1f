'#Language "OVB.NET"
' Arrays: two dimensions passed, returned, transposed and grown with ReDim Preserve; arrays held in an Object
' array; structures with nested structures and array fields, changed through ByRef, With and copies; sorting.
Structure Cell
    Public Row As Integer
    Public Col As Integer
End Structure

Structure Piece
    Public Name As String
    Public At As Cell
    Public Moves() As Cell
    Public Score As Double
End Structure

Sub Bump(ByRef p As Piece, ByVal dr As Integer)
    p.At.Row += dr
    p.Score *= 2
End Sub

Function Copy(ByVal p As Piece) As Piece
    p.Name &= "'"
    p.At.Col = -1
    Return p
End Function

Function Transpose(ByVal m(,) As Integer) As Integer(,)
    Dim rows As Integer = UBound(m, 1), cols As Integer = UBound(m, 2)
    Dim t(,) As Integer
    ReDim t(cols, rows)
    For r As Integer = 0 To rows
        For c As Integer = 0 To cols
            t(c, r) = m(r, c)
        Next
    Next
    Return t
End Function

Function Render(ByVal m(,) As Integer) As String
    Dim s As String = ""
    For r As Integer = LBound(m, 1) To UBound(m, 1)
        Dim row() As String
        ReDim row(UBound(m, 2))
        For c As Integer = 0 To UBound(m, 2)
            row(c) = CStr(m(r, c))
        Next
        s &= Join(row, ",") & IIf(r < UBound(m, 1), "/", "")
    Next
    Return s
End Function

Sub Main()
    Dim grid(,) As Integer
    ReDim grid(1, 2)
    For k As Integer = 0 To 5
        grid(k \ 3, k Mod 3) = k + 1
    Next
    Debug.Print(Render(grid) & " -> " & Render(Transpose(grid)))
    ReDim Preserve grid(1, 4)
    grid(1, 4) = 9
    Debug.Print(Render(grid) & " " & UBound(grid, 2))

    Dim jag(2) As Object
    For i As Integer = 0 To 2
        Dim part() As Integer
        ReDim part(i)
        For k As Integer = 0 To i
            part(k) = (i + 1) * (k + 1)
        Next
        jag(i) = part
    Next
    Dim sum As Integer = 0
    For Each inner As Object In jag
        For Each v As Integer In inner
            sum += v
        Next
    Next
    Debug.Print("jagged " & sum & " " & jag(2)(2) & " " & UBound(jag(1)))

    Dim pieces(2) As Piece
    pieces(0).Name = "rook"
    pieces(0).At.Row = 1
    pieces(0).Score = 5
    ReDim pieces(0).Moves(1)
    pieces(0).Moves(1).Col = 7
    With pieces(1)
        .Name = "pawn"
        .At.Col = 3
        .Score = 1.5
        With .At
            .Row = 2
        End With
    End With
    Bump(pieces(0), 3)
    Bump(pieces(1), -1)
    Dim c As Piece = Copy(pieces(0))
    Debug.Print(pieces(0).Name & " " & pieces(0).At.Row & "," & pieces(0).At.Col & " " & pieces(0).Score & " " & pieces(0).Moves(1).Col)
    Debug.Print(pieces(1).Name & " " & pieces(1).At.Row & "," & pieces(1).At.Col & " " & pieces(1).Score)
    Debug.Print(c.Name & " " & c.At.Row & "," & c.At.Col & " " & c.Moves(1).Col)
    c.Moves(1).Col = 99
    Debug.Print("copy is deep: " & pieces(0).Moves(1).Col)
    Debug.Print("empty " & IsNothing(pieces(2).Name) & " " & pieces(2).At.Row & " " & IsNothing(pieces(2).Moves))

    Dim names() As String = {"pear", "Apple", "fig", "banana", "cherry"}
    Array.Sort(names)
    Debug.Print(String.Join(" ", names))
    Dim nums() As Double = {3.5, -1, 2.25, 10, 0}
    Array.Sort(nums)
    Array.Reverse(nums)
    Debug.Print(String.Join(" ", nums))
    Dim words() As String = Split("the quick brown fox jumps over the lazy dog", " ")
    Dim longest As String = ""
    For Each w As String In words
        If Len(w) > Len(longest) Then longest = w
    Next
    Debug.Print(longest & " " & InStrRev(Join(words, " "), "the") & " " & StrComp("abc", "ABD", 1))
    Dim counts(25) As Integer
    For Each ch As Char In Join(words, "").ToCharArray()
        counts(AscW(ch) - AscW("a"c)) += 1
    Next
    Dim report As String = ""
    For i As Integer = 0 To 25
        If counts(i) > 2 Then report &= ChrW(AscW("a"c) + i) & counts(i)
    Next
    Debug.Print(report)
    Dim empty() As Integer = {}
    Debug.Print(IsArray(empty) & " " & UBound(New Integer() {}))
End Sub
' expect: 1,2,3/4,5,6 -> 1,4/2,5/3,6
' expect: 1,2,3,0,0/4,5,6,0,9 4
' expect: jagged 25 9 1
' expect: rook 4,0 10 7
' expect: pawn 1,3 3
' expect: rook' 4,-1 7
' expect: copy is deep: 7
' expect: empty False 0 False
' expect: Apple banana cherry fig pear
' expect: 10 3.5 2.25 0 -1
' expect: quick 32 -1
' expect: e3o4
' expect: True -1
