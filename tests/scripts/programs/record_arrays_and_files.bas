'#Language "OVB-COM"
' Arrays inside records (fixed-length strings of one and four characters, a dynamic array, a fixed one) walked with
' For Each, copied with the record and erased; ParamArray holding arrays and handed on; and the file forms of arrays:
' a Variant in Binary mode, a dynamic array with its descriptor in Random mode and read back, and a record holding a
' dynamic array; with the errors of ReDim and ReDim Preserve.
Option Explicit
Type Card
    Codes(1 To 3) As String * 1
    Words() As String * 4
    Nums(2) As Integer
End Type
Sub Show(ParamArray items() As Variant)
    Dim x As Variant, s As String
    For Each x In items
        If IsArray(x) Then
            s = s & "(" & Join(x, ",") & ")"
        Else
            s = s & x & ";"
        End If
    Next
    Debug.Print s; UBound(items)
End Sub
Sub Pass(ParamArray items() As Variant)
    Show items(0), items
End Sub
Type Blob
    N As Integer
    Arr() As Integer
End Type
Sub Main
    Records
    Redims
End Sub

Sub Records
    Dim c As Card, x As Variant, s As String
    c.Codes(1) = "x": c.Codes(2) = "yz"
    For Each x In c.Codes
        s = s & "[" & x & "]"
    Next
    Debug.Print Replace(s, Chr(0), "0"); TypeName(c.Codes(1))
    ReDim c.Words(1)
    c.Words(0) = "ab": c.Words(1) = "cdefg"
    s = ""
    For Each x In c.Words
        s = s & "[" & x & "]"
    Next
    Debug.Print s
    c.Nums(1) = 4
    For Each x In c.Nums
        Debug.Print x;
    Next
    Debug.Print
    Show 1, Array(2, 3), "z"
    Pass 7, 8
    Dim cs(1) As Card, d As Card
    cs(1).Nums(2) = 9
    ReDim cs(1).Words(0)
    cs(1).Words(0) = "wxyz"
    d = cs(1)
    d.Words(0) = "kept"
    Debug.Print cs(1).Words(0); d.Words(0); d.Nums(2)
    Erase c.Nums
    Erase c.Words
    Debug.Print c.Nums(1); UBound(c.Nums)
    On Error Resume Next
    Debug.Print UBound(c.Words)
    Debug.Print Err.Number
End Sub

Sub Redims
    Dim a() As Long, i As Long
    ReDim a(5)
    For i = 0 To 5
        a(i) = i + 1
    Next
    ReDim Preserve a(10)
    Debug.Print a(5); a(10); UBound(a)
    On Error Resume Next
    ReDim Preserve a(1 To 10)
    Debug.Print "low"; Err.Number
    Err.Clear
    ReDim Preserve a(2, 2)
    Debug.Print "rank"; Err.Number
    Err.Clear
    ReDim a(2, 2)
    Debug.Print "norank"; Err.Number; UBound(a, 2)
    Err.Clear
    ReDim a(5 To 1)
    Debug.Print "order"; Err.Number
    Err.Clear
    On Error GoTo 0
    Dim f As Integer, p As String, v As Variant, b() As Byte, k As Long
    p = CurDir & "\blob.bin"
    f = FreeFile
    Open p For Binary As #f
    v = CInt(5)
    Put #f, , v
    v = "ab"
    Put #f, , v
    Close #f
    Open p For Binary As #f
    ReDim b(0 To LOF(f) - 1)
    Get #f, 1, b
    Close #f
    Dim hx As String
    For k = 0 To UBound(b)
        hx = hx & Right("0" & Hex(b(k)), 2) & " "
    Next
    Debug.Print Trim(hx)
    Kill p
    Dim r() As Integer
    ReDim r(1 To 2)
    r(1) = 1: r(2) = 2
    Open p For Random As #f Len = 20
    Put #f, 1, r
    Close #f
    Open p For Binary As #f
    ReDim b(0 To LOF(f) - 1)
    Get #f, 1, b
    Close #f
    hx = ""
    For k = 0 To UBound(b)
        hx = hx & Right("0" & Hex(b(k)), 2) & " "
    Next
    Debug.Print Trim(hx)
    Dim back() As Integer
    Open p For Random As #f Len = 20
    Get #f, 1, back
    Close #f
    Debug.Print LBound(back); UBound(back); back(2)
    Kill p
    Dim bl As Blob, bl2 As Blob
    bl.N = 3
    ReDim bl.Arr(-1 To 1)
    bl.Arr(1) = 11
    Open p For Binary As #f
    Put #f, , bl
    Close #f
    Debug.Print FileLen(p)
    Open p For Binary As #f
    Get #f, , bl2
    Close #f
    Debug.Print bl2.N; LBound(bl2.Arr); bl2.Arr(1)
    Kill p
End Sub

' expect: [x][y][0]String
' expect: [ab  ][cdef]
' expect:  0 4 0
' expect: 1;(2,3)z; 2
' expect: 7;(7,8) 1
' expect: wxyzkept 9
' expect:  0 2
' expect:  10023
' expect:  6 0 10
' expect: low 10023
' expect: rank 10025
' expect: norank 0 2
' expect: order 10024
' expect: 02 00 05 00 08 00 02 00 61 62
' expect: 01 00 02 00 00 00 01 00 00 00 01 00 02 00
' expect:  1 2 2
' expect:  18
' expect:  3-1 11
