'#Language "OVB-COM"
' Typed arithmetic that overflows fails in loops, array elements, record fields and conversions alike, and leaves
' the target as it was.
Type Tally
    count As Integer
End Type

' Doubles a Long again and again; the doublings that no longer fit fail.
Function Doubled(ByVal times As Long) As String
    Dim i As Long, total As Long, failures As Long
    On Error Resume Next
    total = 1
    For i = 1 To times
        total = total * 2
        If Err.Number <> 0 Then failures = failures + 1
        Err.Clear
    Next
    Doubled = total & " " & failures
End Function

Function Summed(ByVal start As Long, ByVal count As Long) As Long
    Dim i As Long, total As Long
    total = start
    For i = 1 To count
        total = total + i
    Next
    Summed = total
End Function

Sub Main
    Dim a(3) As Integer, t As Tally, least As Long, n As Long, d As Double, b As Byte
    Debug.Print Doubled(30)                 ' expect: 1073741824 0
    Debug.Print Doubled(33)                 ' expect: 1073741824 3
    On Error Resume Next
    n = Summed(2147483640, 3)
    Debug.Print n & " " & Err.Number        ' expect: 2147483646 0
    n = Summed(2147483640, 4)
    Debug.Print n & " " & Err.Number        ' expect: 2147483646 10062
    Err.Clear
    a(1) = 32767
    a(1) = a(1) + 1
    Debug.Print a(1) & " " & Err.Number     ' expect: 32767 10062
    Err.Clear
    t.count = -32768
    t.count = t.count - 1
    Debug.Print t.count & " " & Err.Number  ' expect: -32768 10062
    Err.Clear
    least = -2147483648
    n = -least
    Debug.Print n & " " & Err.Number        ' expect: 2147483646 10062
    Err.Clear
    d = 3000000000#
    n = d
    Debug.Print n & " " & Err.Number        ' expect: 2147483646 10062
    Err.Clear
    n = 7 \ (n - n)
    Debug.Print n & " " & Err.Number        ' expect: 2147483646 10061
    Err.Clear
    b = 250
    b = b + 6
    Debug.Print b & " " & Err.Number        ' expect: 250 10062
End Sub
