'#Language "OVB.NET"
' Sorting Integers in place, for the programs that need it.
Public Sub QuickSort(ByRef a() As Integer, ByVal lo As Integer, ByVal hi As Integer)
    If lo >= hi Then Exit Sub
    Dim pivot As Integer = a((lo + hi) \ 2)
    Dim i As Integer = lo, j As Integer = hi
    Do While i <= j
        Do While a(i) < pivot
            i += 1
        Loop
        Do While a(j) > pivot
            j -= 1
        Loop
        If i <= j Then
            Dim t As Integer = a(i)
            a(i) = a(j) : a(j) = t
            i += 1 : j -= 1
        End If
    Loop
    QuickSort(a, lo, j)
    QuickSort(a, i, hi)
End Sub
