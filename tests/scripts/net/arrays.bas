'#Language "OVB.NET"
Function Sum(ParamArray values() As Object) As Integer
    For Each value As Object In values
        Sum += value
    Next
End Function

Function Squares(ByVal count As Integer) As Integer()
    Dim result() As Integer
    ReDim result(count - 1)
    For i As Integer = 0 To count - 1
        result(i) = i * i
    Next
    Return result
End Function

Sub Main
    Dim numbers() As Integer = {5, 3, 9, 1}
    Array.Sort(numbers)
    Debug.Print(String.Join(" ", numbers) & " " & Array.IndexOf(numbers, 9) & " " & Array.BinarySearch(numbers, 4)) ' expect: 1 3 5 9 3 -3
    Array.Resize(numbers, 5)
    Dim fixed(3) As Integer
    Array.Copy(Squares(4), fixed, 4)
    Array.Reverse(fixed)
    Debug.Print(UBound(numbers) & " " & fixed(0) & " " & Sum(1, 2, "3") & " " & Sum()) ' expect: 4 9 6 0

    Dim mixed() As Object = {1, "two", 3.5}
    mixed(0) += 10
    ReDim Preserve mixed(3)
    Debug.Print(mixed(0) & mixed(1).ToUpper() & " " & mixed.Length & " " & IsNothing(mixed(3)) & " " & TypeName(mixed)) ' expect: 11TWO 4 True Object()
    Debug.Print(Join(mixed, "/"))                                           ' expect: 11/two/3.5/

    Dim grid(1, 2) As Object, cells As String
    For row As Integer = 0 To 1
        For column As Integer = 0 To grid.GetUpperBound(1)
            grid(row, column) = row & column
        Next
    Next
    For Each cell As String In grid
        cells &= cell & " "
    Next
    Debug.Print(cells & grid.Rank)                                          ' expect: 00 01 02 10 11 12 2

    Dim held As Object = numbers
    held(0) = 7
    Debug.Print(held(0) & " " & IsArray(held) & " " & UBound(held) & " " & TypeName(held)) ' expect: 7 True 4 Integer()
    held = New Integer() {1, 3, 5, 7}
    held.SetValue(4, 1)
    Debug.Print(Array.BinarySearch(held, 4) & " " & Array.BinarySearch(held, 2, 2, 4)) ' expect: 1 -3
    Dim errors() As Exception = {New Exception("a"), New FormatException("b")}
    Debug.Print(errors(1).Message)                                          ' expect: b
    Debug.Print(mixed(4))       ' error: (10023) Array index out of range.
End Sub
