' Arrays of records sorted in place, ReDim Preserve of two dimensions, ByRef and ByVal, Erase, loops with Exit and an
' overflow trapped and resumed.
Option Explicit
Type Item
    Key As String
    Qty As Long
    Price As Currency
End Type

Sub SortItems(items() As Item)
    Dim i As Long, j As Long, t As Item
    For i = LBound(items) To UBound(items) - 1
        For j = i + 1 To UBound(items)
            If items(j).Price * items(j).Qty < items(i).Price * items(i).Qty Then
                t = items(i): items(i) = items(j): items(j) = t
            End If
        Next j
    Next i
End Sub

Function Total(items() As Item) As Currency
    Dim i As Long
    For i = LBound(items) To UBound(items)
        Total = Total + items(i).Price * items(i).Qty
    Next
End Function

Sub Bump(ByRef x As Long, ByVal y As Long)
    x = x + 1
    y = y + 1
End Sub

Sub Main
    Dim items() As Item, n As Long, rec As Variant
    For Each rec In Array("pen:3:1.25", "book:1:12.5", "clip:100:0.02", "lamp:1:30")
        n = n + 1
        ReDim Preserve items(1 To n)
        Dim bits() As String
        bits = Split(rec, ":")
        items(n).Key = bits(0)
        items(n).Qty = CLng(bits(1))
        items(n).Price = CCur(bits(2))
    Next
    SortItems items
    Dim i As Long
    For i = 1 To n
        Debug.Print items(i).Key; " "; Format(items(i).Price * items(i).Qty, "0.00")
    Next
    Debug.Print Total(items)
    Dim grid() As Integer, r As Long, c As Long
    ReDim grid(1 To 3, 1 To 2)
    For r = 1 To 3
        For c = 1 To 2
            grid(r, c) = r * 10 + c
        Next
    Next
    ReDim Preserve grid(1 To 3, 1 To 4)
    grid(3, 4) = 99
    Debug.Print grid(2, 2); grid(3, 4); grid(1, 3); UBound(grid, 1); UBound(grid, 2)
    On Error Resume Next
    ReDim Preserve grid(1 To 4, 1 To 4)
    Debug.Print Err.Number
    On Error GoTo 0
    Dim a As Long, b As Long
    a = 1: b = 1
    Bump a, b
    Debug.Print a; b
    Dim nums(4) As Long
    nums(2) = 5
    Bump nums(2), 0
    Debug.Print nums(2); LBound(nums); UBound(nums)
    Erase nums
    Debug.Print nums(2)
    Dim v As Variant
    v = Array(3, 1, 2)
    Debug.Print UBound(v); v(0); IsArray(v); TypeName(v)
    Dim k As Long
    k = 0
    Do
        k = k + 1
        If k = 3 Then Exit Do
    Loop While True
    Debug.Print k
    For i = 10 To 1 Step -3
        k = k + i
    Next
    Debug.Print k; i
    Dim s As Integer
    On Error GoTo Ovf
    s = 32767
    s = s + 1
    Debug.Print "no"
    Exit Sub
Ovf:
    Debug.Print "overflow "; Err.Number
    Resume Next
End Sub

' expect: clip 2.00
' expect: pen 3.75
' expect: book 12.50
' expect: lamp 30.00
' expect:  48.25
' expect:  22 99 0 3 4
' expect:  10023
' expect:  2 1
' expect:  6 0 4
' expect:  0
' expect:  2 3TrueVariant()
' expect:  3
' expect:  25-2
' expect: overflow  10062
' expect: no
