'#Language "OVB.NET"
' A sorting and searching library with its own self-test: quicksort and insertion sort on Integer arrays, a stable
' merge sort of structures under a comparison delegate, a sort of Object arrays holding mixed numbers and texts,
' binary search for the first match, and checks that each result is ordered and is a permutation of its input.
' Arrays go ByRef: a ByVal array parameter receives a copy.
Structure Person
    Public Name As String
    Public Age As Integer
    Public Seq As Integer
End Structure

Delegate Function Comparer(ByRef a As Person, ByRef b As Person) As Integer

Dim swaps As Integer

Sub Swap(ByRef a As Integer, ByRef b As Integer)
    Dim t As Integer = a
    a = b
    b = t
    swaps += 1
End Sub

Sub QuickSort(ByRef data() As Integer, ByVal lo As Integer, ByVal hi As Integer)
    If lo >= hi Then Exit Sub
    Dim pivot As Integer = data((lo + hi) \ 2)
    Dim i As Integer = lo
    Dim j As Integer = hi
    Do While i <= j
        Do While data(i) < pivot
            i += 1
        Loop
        Do While data(j) > pivot
            j -= 1
        Loop
        If i <= j Then
            Swap(data(i), data(j))
            i += 1
            j -= 1
        End If
    Loop
    QuickSort(data, lo, j)
    QuickSort(data, i, hi)
End Sub

Sub InsertionSort(ByRef data() As Integer)
    For i As Integer = 1 To UBound(data)
        Dim v As Integer = data(i)
        Dim j As Integer = i - 1
        While j >= 0 AndAlso data(j) > v
            data(j + 1) = data(j)
            j -= 1
        End While
        data(j + 1) = v
    Next
End Sub

Function ByAge(ByRef a As Person, ByRef b As Person) As Integer
    Return a.Age - b.Age
End Function

Function ByName(ByRef a As Person, ByRef b As Person) As Integer
    Return StrComp(a.Name, b.Name, vbTextCompare)
End Function

Sub MergeSort(ByRef items() As Person, ByVal cmp As Comparer)
    If UBound(items) < 1 Then Exit Sub
    Dim work() As Person
    ReDim work(UBound(items))
    MergeRange(items, work, 0, UBound(items), cmp)
End Sub

Sub MergeRange(ByRef items() As Person, ByRef work() As Person, ByVal lo As Integer, ByVal hi As Integer, ByVal cmp As Comparer)
    If lo >= hi Then Exit Sub
    Dim mid As Integer = (lo + hi) \ 2
    MergeRange(items, work, lo, mid, cmp)
    MergeRange(items, work, mid + 1, hi, cmp)
    Dim i As Integer = lo, j As Integer = mid + 1, k As Integer = lo
    While i <= mid OrElse j <= hi
        If j > hi OrElse (i <= mid AndAlso cmp(items(i), items(j)) <= 0) Then
            work(k) = items(i)
            i += 1
        Else
            work(k) = items(j)
            j += 1
        End If
        k += 1
    End While
    For k = lo To hi
        items(k) = work(k)
    Next
End Sub

' Numbers before texts, numbers by value, texts without regard to case.
Function CompareMixed(ByVal a As Object, ByVal b As Object) As Integer
    Dim an As Boolean = IsNumeric(a) AndAlso Not TypeOf a Is String
    Dim bn As Boolean = IsNumeric(b) AndAlso Not TypeOf b Is String
    If an AndAlso bn Then Return Sgn(CDbl(a) - CDbl(b))
    If an Then Return -1
    If bn Then Return 1
    Return String.Compare(CStr(a), CStr(b), True)
End Function

Sub SortMixed(ByRef items() As Object)
    For i As Integer = 1 To UBound(items)
        Dim v As Object = items(i)
        Dim j As Integer = i - 1
        Do While j >= 0
            If CompareMixed(items(j), v) <= 0 Then Exit Do
            items(j + 1) = items(j)
            j -= 1
        Loop
        items(j + 1) = v
    Next
End Sub

' The first index holding the value, or -(insertion point) - 1.
Function BinarySearch(ByVal data() As Integer, ByVal value As Integer) As Integer
    Dim lo As Integer = 0, hi As Integer = UBound(data)
    While lo <= hi
        Dim m As Integer = lo + (hi - lo) \ 2
        If data(m) < value Then
            lo = m + 1
        Else
            hi = m - 1
        End If
    End While
    If lo <= UBound(data) AndAlso data(lo) = value Then Return lo
    Return -lo - 1
End Function

Function IsSorted(ByVal data() As Integer) As Boolean
    For i As Integer = 1 To UBound(data)
        If data(i - 1) > data(i) Then Return False
    Next
    Return True
End Function

Function Checksum(ByVal data() As Integer) As Long
    Dim total As Long = 0
    For Each v As Integer In data
        total += CLng(v) * v + v
    Next
    Return total
End Function

Function Show(ByVal data() As Integer) As String
    Dim parts() As String
    ReDim parts(UBound(data))
    For i As Integer = 0 To UBound(data)
        parts(i) = data(i).ToString()
    Next
    Return String.Join(" ", parts)
End Function

Function MakePerson(ByVal name As String, ByVal age As Integer, ByVal seq As Integer) As Person
    Dim p As Person
    p.Name = name
    p.Age = age
    p.Seq = seq
    Return p
End Function

Sub Main()
    Dim data() As Integer = {5, -3, 8, 8, 0, 12, -3, 7, 1, 5}
    Dim before As Long = Checksum(data)
    QuickSort(data, 0, UBound(data))
    Debug.Print(Show(data) & " | " & IsSorted(data) & " " & (Checksum(data) = before) & " " & (swaps > 0))

    Dim seed As Integer = 17
    Dim big(199) As Integer
    For i As Integer = 0 To 199
        seed = (seed * 73 + 11) Mod 1009
        big(i) = seed Mod 100
    Next
    Dim copy() As Integer
    ReDim copy(199)
    Array.Copy(big, copy, 200)
    before = Checksum(big)
    QuickSort(big, 0, 199)
    InsertionSort(copy)
    Dim same As Boolean = True
    For i As Integer = 0 To 199
        If big(i) <> copy(i) Then same = False
    Next
    Debug.Print(IsSorted(big) & " " & same & " " & (Checksum(big) = before) & " " & big(0) & " " & big(199))

    Dim found As Integer = BinarySearch(data, 8)
    Debug.Print(found & " " & BinarySearch(data, -3) & " " & BinarySearch(data, 6) & " " & BinarySearch(data, -10) & " " & BinarySearch(data, 99))
    Dim hits As Integer = 0
    For Each v As Integer In New Integer() {0, 13, 50, 52, 99}
        If BinarySearch(big, v) >= 0 Then hits += 1
    Next
    Debug.Print("hits " & hits & " " & BinarySearch(big, 50))

    Dim people() As Person = {MakePerson("cole", 30, 1), MakePerson("Ada", 25, 2), MakePerson("bea", 30, 3), _
                              MakePerson("Dan", 25, 4), MakePerson("eve", 41, 5), MakePerson("Abe", 30, 6)}
    MergeSort(people, AddressOf ByAge)
    Dim line As String = ""
    For Each p As Person In people
        line &= p.Name & p.Age & "#" & p.Seq & " "
    Next
    Debug.Print(line.TrimEnd())
    MergeSort(people, AddressOf ByName)
    line = ""
    For Each p As Person In people
        line &= p.Name & " "
    Next
    Debug.Print(line.TrimEnd())
    Dim lone() As Person = {MakePerson("solo", 1, 1)}
    MergeSort(lone, AddressOf ByAge)
    Debug.Print(lone(0).Name & " " & UBound(lone))

    Dim mixed() As Object = {"pear", 10, "Apple", 2.5, "banana", -1, "apple", 10}
    SortMixed(mixed)
    Dim texts() As String
    ReDim texts(UBound(mixed))
    For i As Integer = 0 To UBound(mixed)
        texts(i) = mixed(i).ToString() & ":" & TypeName(mixed(i))
    Next
    Debug.Print(String.Join(" ", texts))

    Dim one() As Integer = {42}
    InsertionSort(one)
    QuickSort(one, 0, 0)
    Debug.Print(UBound(one) & " " & IsSorted(one) & " " & BinarySearch(one, 1) & " " & BinarySearch(one, 50))
End Sub
' expect: -3 -3 0 1 5 5 7 8 8 12 | True True True
' expect: True True True 0 99
' expect: 7 0 -7 -1 -11
' expect: hits 3 102
' expect: Ada25#2 Dan25#4 cole30#1 bea30#3 Abe30#6 eve41#5
' expect: Abe Ada bea cole Dan eve
' expect: solo 0
' expect: -1:Integer 2.5:Double 10:Integer 10:Integer Apple:String apple:String banana:String pear:String
' expect: 0 True -1 -2
