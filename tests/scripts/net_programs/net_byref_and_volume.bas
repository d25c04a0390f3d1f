'#Language "OVB.NET"
'#Uses "node.cls"
Structure Pair
    Public Key As String
    Public Count As Integer
End Structure

Sub Bump(ByRef n As Integer, Optional ByVal by As Integer = 1)
    n += by
End Sub

Sub Rename(ByRef s As String)
    s = s.ToUpper()
End Sub

Function Build(ByVal n As Integer) As String
    Dim s As String = ""
    For i As Integer = 1 To n
        s &= Chr(65 + (i Mod 26))
    Next
    Return s
End Function

Function Depth(ByVal n As Integer) As Integer
    If n = 0 Then Return 0
    Return 1 + Depth(n - 1)
End Function

Sub Main()
    Dim pairs() As Pair
    ReDim pairs(2)
    pairs(0).Key = "x"
    Bump(pairs(0).Count, 5)
    Bump(pairs(1).Count)
    Dim arr() As Integer = {1, 2, 3}
    Bump(arr(2), 10)
    Rename(pairs(0).Key)
    Dim nd As New Node
    Bump(nd.Value, 7)
    Debug.Print(pairs(0).Key & pairs(0).Count & " " & pairs(1).Count & " " & arr(2) & " " & nd.Value)
    ReDim Preserve pairs(4)
    pairs(4).Key = "last"
    Debug.Print(pairs(0).Key & " " & pairs(4).Key & " " & UBound(pairs) & " [" & pairs(3).Key & "]")
    Erase pairs
    Dim s As String = Build(20000)
    Debug.Print(Len(s) & " " & Mid(s, 19999, 2) & " " & Depth(5000))
    Dim words() As String = {"delta", "alpha", "charlie", "bravo"}
    Array.Sort(words)
    Debug.Print(Array.IndexOf(words, "charlie") & " " & String.Join("-", words) & " " & String.Format("{0:yyyy-MM-dd} {1,5}|{2:0.00}", #7/4/2024#, "ab", 2.5))
End Sub
' expect: X5 1 13 7
' expect: X last 4 []
' expect: 20000 FG 5000
' expect: 2 alpha-bravo-charlie-delta 2024-07-04    ab|2.50
