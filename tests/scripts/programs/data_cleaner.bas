'#Language "OVB-COM"
' A data cleaner and a statistics module over mixed Variant values: texts turned into numbers, dates and flags,
' Null-aware sums, ParamArray means with an error value, sorting of Variants, and Variants widening as they grow.
Type Reading
    Label As String
    Value As Variant
End Type

Function Clean(ByVal raw As Variant) As Variant
    If IsNull(raw) Then
        Clean = Null
    ElseIf IsEmpty(raw) Then
        Clean = Empty
    ElseIf VarType(raw) = vbString Then
        Dim t As String
        t = Trim(raw)
        If t = "" Then
            Clean = Empty
        ElseIf IsNumeric(t) Then
            Clean = CDbl(t)
        ElseIf IsDate(t) Then
            Clean = CDate(t)
        ElseIf LCase(t) = "true" Or LCase(t) = "false" Then
            Clean = CBool(t)
        Else
            Clean = t
        End If
    Else
        Clean = raw
    End If
End Function

Function Describe(v As Variant) As String
    Select Case VarType(v)
        Case vbEmpty: Describe = "(empty)"
        Case vbNull: Describe = "(null)"
        Case vbDouble, vbInteger, vbLong, vbCurrency: Describe = "num " & Format(v, "0.00")
        Case vbDate: Describe = "date " & Format(v, "yyyy-mm-dd")
        Case vbBoolean: Describe = "flag " & v
        Case Else: Describe = "text [" & v & "]"
    End Select
End Function

Sub Cleaning
    Dim rows(1 To 8) As Reading, i As Integer, total As Variant, count As Long
    Dim raw As Variant
    raw = Array(" 12.5 ", "abc", "", Null, "2024-03-05", "TRUE", 7, "1e2")
    For i = 1 To 8
        rows(i).Label = "r" & i
        rows(i).Value = Clean(raw(i - 1))
    Next
    total = Null
    For i = 1 To 8
        Debug.Print rows(i).Label; " "; Describe(rows(i).Value); " "; TypeName(rows(i).Value)
        Select Case VarType(rows(i).Value)
            Case vbDouble, vbInteger, vbLong
                If IsNull(total) Then total = 0
                total = total + rows(i).Value
                count = count + 1
        End Select
    Next
    Debug.Print "sum"; total; "count"; count; "mean"; total / count
    Debug.Print "null sum"; IsNull(Null + total); "concat [" & Null & total & "]"
    ReDim Preserve raw(0 To 9)
    raw(9) = 3
    Debug.Print UBound(raw); IsEmpty(raw(8)); raw(9) * 2
    Dim k As Variant
    For Each k In raw
        If Not IsNull(k) Then If Not IsEmpty(k) Then count = count + 1
    Next
    Debug.Print count
End Sub

Function Mean(ParamArray xs() As Variant) As Variant
    Dim s As Variant, n As Long, x As Variant
    s = Null
    For Each x In xs
        If IsArray(x) Then
            Dim y As Variant
            For Each y In x
                If IsNumeric(y) And Not IsEmpty(y) Then s = IIf(IsNull(s), 0, s) + y: n = n + 1
            Next
        ElseIf IsNumeric(x) And Not IsEmpty(x) Then
            s = IIf(IsNull(s), 0, s) + x
            n = n + 1
        End If
    Next
    If n = 0 Then Mean = CVErr(2007) Else Mean = s / n
End Function

Function Scale(v As Variant, Optional factor As Variant) As Variant
    If IsMissing(factor) Then factor = 10
    v = v * factor
    Scale = TypeName(v)
End Function

Function Counter() As Long
    Static calls As Long
    calls = calls + 1
    Counter = calls
End Function

Sub SortVariants(a As Variant)
    Dim i As Long, j As Long, t As Variant
    For i = LBound(a) To UBound(a) - 1
        For j = i + 1 To UBound(a)
            If a(j) < a(i) Then t = a(i): a(i) = a(j): a(j) = t
        Next
    Next
End Sub

Sub Stats
    Debug.Print Mean(1, 2, "3", Array(4, "x", 5)); TypeName(Mean(1, 2))
    Dim r As Variant
    r = Mean("a", Empty)
    Debug.Print IsError(r); TypeName(r); CInt(r)
    Dim q As Variant
    q = 3
    Debug.Print Scale(q); q;
    q = CInt(3)
    Debug.Print Scale(q, 0.5); q;
    q = CCur(2)
    Debug.Print Scale(q, 2); q
    Debug.Print Counter(); Counter(); Counter()
    Dim arr As Variant
    arr = Array(10, 9.5, 2, -1, 100, 33)
    SortVariants arr
    Debug.Print Join(arr, ",")
    arr = Array("pear", "Apple", "banana", "apple")
    SortVariants arr
    Debug.Print Join(arr, ",")
    Dim grid(1 To 2, 1 To 3) As Variant, i As Integer, j As Integer
    For i = 1 To 2
        For j = 1 To 3
            grid(i, j) = i * j / 2
        Next
    Next
    Debug.Print grid(2, 3); TypeName(grid(1, 1)); UBound(grid, 2)
    Dim nested As Variant
    nested = Array(Array(1, 2), Array("a", Array(True)))
    Debug.Print nested(1)(1)(0); UBound(nested(0)); TypeName(nested(1))
    Dim v As Variant
    v = 255
    v = v + 1
    Debug.Print TypeName(v); v;
    v = CByte(255)
    v = v + CByte(1)
    Debug.Print TypeName(v); v;
    v = CInt(32767)
    v = v + 1
    Debug.Print TypeName(v); v;
    v = CInt(32767)
    v = v + CInt(1)
    Debug.Print TypeName(v); v;
    v = 2147483647
    v = v + 1
    Debug.Print TypeName(v); v;
    v = CInt(200)
    v = v * v
    Debug.Print TypeName(v); v
    v = "10"
    v = v + 5
    Debug.Print TypeName(v); v;
    v = "10"
    v = v & 5
    Debug.Print TypeName(v); v;
    v = True
    v = v + True
    Debug.Print TypeName(v); v;
    v = #1/1/2000#
    v = v + 0.5
    Debug.Print TypeName(v); v
    v = CDec("79228162514264337593543950335")
    On Error Resume Next
    v = v + 1
    Debug.Print Err.Number; TypeName(v)
    On Error GoTo 0
    v = CCur("922337203685477")
    v = v * 10          ' error: (10062) Overflow.
    Debug.Print TypeName(v)
End Sub

Sub Main
    Cleaning
    Stats
End Sub
' expect: r1 num 12.50 Double
' expect: r2 text [abc] String
' expect: r3 (empty) Empty
' expect: r4 (null) Null
' expect: r5 date 2024-03-05 Date
' expect: r6 flag True Boolean
' expect: r7 num 7.00 Long
' expect: r8 num 100.00 Double
' expect: sum 119.5count 3mean 39.8333333333333
' expect: null sumTrueconcat [119.5]
' expect:  9True 6
' expect:  11
' expect:  3Double
' expect: TrueError 2007
' expect: Long 30Double 1.5Currency 4
' expect:  1 2 3
' expect: -1,2,9.5,10,33,100
' expect: Apple,apple,banana,pear
' expect:  3Double 3
' expect: True 1Variant()
' expect: Long 256Integer 256Long 32768Long 32768Huge_ 2147483648Long 40000
' expect: Long 15String105Integer-2Date1/1/2000 12:00:00 PM
' expect:  10062Decimal
