'#Language "OVB-COM"
' Arrays of fixed-length strings: sorted in a procedure that takes them ByRef, shrunk and grown with Preserve (a new
' element holds zero characters), copied as a whole, written and read in Binary mode, joined, and walked with For Each.
Sub Sort(a() As String * 3)
    Dim i As Long, j As Long, t As String * 3
    For i = LBound(a) To UBound(a) - 1
        For j = i + 1 To UBound(a)
            If a(j) < a(i) Then t = a(i): a(i) = a(j): a(j) = t
        Next
    Next
End Sub
Sub Main
    Dim codes() As String * 3, i As Long, s As String
    ReDim codes(1 To 4)
    codes(1) = "dog": codes(2) = "ant": codes(3) = "cat": codes(4) = "bee"
    Sort codes
    For i = 1 To 4
        s = s & codes(i) & ","
    Next
    Debug.Print s; UBound(codes)
    ReDim Preserve codes(1 To 2)
    Debug.Print codes(2); UBound(codes)
    ReDim Preserve codes(1 To 3)
    Debug.Print Asc(codes(3)); codes(1)
    Dim copy() As String * 3
    copy = codes
    copy(1) = "zzz"
    Debug.Print codes(1); copy(1); UBound(copy)
    Dim f As Integer, p As String, back(1 To 3) As String * 3
    p = CurDir & "\fs.bin"
    f = FreeFile
    Open p For Binary As #f
    Put #f, , codes
    Close #f
    Debug.Print FileLen(p)
    Open p For Binary As #f
    Get #f, 1, back
    Close #f
    Debug.Print back(1); back(2)
    Kill p
    On Error Resume Next
    Debug.Print Replace(Join(codes, "-"), Chr(0), "0")
    Debug.Print "join"; Err.Number
    On Error GoTo 0
    Dim x As Variant, n As Long
    For Each x In codes
        n = n + Len(x)
        s = x
    Next
    Debug.Print n; TypeName(x); Asc(s)
End Sub

' expect: ant,bee,cat,dog, 4
' expect: bee 2
' expect:  0ant
' expect: antzzz 3
' expect:  9
' expect: antbee
' expect: ant-bee-000
' expect: join 0
' expect:  9String 0
