'#Language "OVB-COM"
' Quicksort of an array that is passed by reference.
Sub Sort(a() As Long, ByVal low As Long, ByVal high As Long)
    Dim i As Long, j As Long, pivot As Long, t As Long
    i = low
    j = high
    pivot = a((low + high) \ 2)
    Do While i <= j
        Do While a(i) < pivot
            i = i + 1
        Loop
        Do While a(j) > pivot
            j = j - 1
        Loop
        If i <= j Then
            t = a(i)
            a(i) = a(j)
            a(j) = t
            i = i + 1
            j = j - 1
        End If
    Loop
    If low < j Then Sort a, low, j
    If i < high Then Sort a, i, high
End Sub

Sub Main
    Dim a() As Long
    Dim i As Long, n As Long, seed As Long, sum As Long
    n = CLng(Command) * 6000
    ReDim a(n)
    For i = 1 To n
        seed = (seed * 1021 + 24631) Mod 1048576
        a(i) = seed
    Next
    Sort a, 1, n
    For i = 1 To n
        sum = (sum * 31 + a(i)) Mod 1000003
    Next
    Debug.Print CStr(sum)
End Sub
