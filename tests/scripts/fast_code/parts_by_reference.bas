'#Language "OVB-COM"
' Elements and fields passed by reference. Their array cannot be resized during the call, and can again after it.
Type Point
    X As Long
    Name As String
End Type
Dim numbers() As Long

Sub Swap(a As Long, b As Long)
    Dim t As Long
    t = a: a = b: b = t
End Sub

Sub Extend(s As String)
    s = s & "!"
End Sub

Sub Retype(v)
    v = "was " & v
End Sub

Sub Move(p As Point)
    p.X = p.X + 1
    Extend p.Name
End Sub

Sub Resize(n As Long)
    n = 7
    ReDim numbers(100)
End Sub

Sub Main
    Dim points(1) As Point, texts(1) As String, values(1)
    ReDim numbers(1)
    numbers(0) = 1: points(1).X = 2: values(1) = 5
    Swap numbers(0), points(1).X
    Extend texts(1)
    Retype values(1)
    Move points(1)
    Debug.Print numbers(0) & " " & points(1).X & points(1).Name & " " & texts(1) & " " & values(1) ' expect: 2 2! ! was 5

    On Error Resume Next
    Resize numbers(1)
    Debug.Print (Err.Number <> 0) & " " & UBound(numbers) & " " & numbers(1) ' expect: True 1 7
    Err.Clear
    ReDim numbers(3)
    Debug.Print (Err.Number <> 0) & " " & UBound(numbers) ' expect: False 3
End Sub
