'#Language "OVB.NET"
' Delegates held in variables and arrays and passed to a fold, Finally on a Return inside a loop and on Exit Do,
' Exit Try, overflow of Short and UShort, typed results of mixed widths, integer division and rounding
' conversions, CType, Split with options, and a two-dimensional ReDim Preserve.
'#Uses "net_tracer.cls"
Delegate Sub Notify(ByVal text As String)
Delegate Function Combine(ByVal a As Integer, ByVal b As Integer) As Integer
Private log As String = ""
Sub Say(ByVal text As String)
    log &= "[" & text & "]"
End Sub
Function Add(ByVal a As Integer, ByVal b As Integer) As Integer
    Return a + b
End Function
Function Mul(ByVal a As Integer, ByVal b As Integer) As Integer
    Return a * b
End Function
Function Fold(ByVal xs() As Integer, ByVal f As Combine, ByVal seed As Integer) As Integer
    Dim acc As Integer = seed
    For Each x As Integer In xs
        acc = f(acc, x)
    Next
    Return acc
End Function
Function Find(ByVal xs() As Integer, ByVal wanted As Integer) As Integer
    For i As Integer = 0 To UBound(xs)
        Try
            If xs(i) = wanted Then Return i
        Finally
            log &= i
        End Try
    Next
    Return -1
End Function
Sub Main
    Dim n As Notify = AddressOf Say
    n("a")
    n.Invoke("b")
    Debug.Print(log)
    Dim ops() As Combine = {AddressOf Add, AddressOf Mul}
    Dim xs() As Integer = {1, 2, 3, 4}
    Debug.Print(Fold(xs, ops(0), 0) & " " & Fold(xs, ops(1), 1))
    log = ""
    Debug.Print(Find(xs, 3) & " " & log)
    Dim s As Short = 32767
    Try
        s += 1S
    Catch ex As OverflowException
        Debug.Print("short overflow " & s)
    End Try
    Dim u As UShort = 0
    Try
        u -= 1US
    Catch ex As OverflowException
        Debug.Print("ushort overflow " & u)
    End Try
    Dim b As Byte = 200
    Dim i As Integer = CInt(b) + b
    Debug.Print(i & " " & TypeName(b \ 3 + b \ 3) & " " & TypeName(b + 1) & " " & TypeName(CShort(100) * 2S))
    Dim sb As SByte = -128
    Debug.Print(CStr(-(sb + 1)) & " " & (7 \ 2) & " " & (-7 \ 2) & " " & (-7 Mod 2) & " " & (7 / 2))
    Debug.Print(CInt(2.5) & " " & CInt(3.5) & " " & CLng(-2.5) & " " & CShort(1.5) & " " & Fix(-2.7) & " " & Int(-2.7))
    Dim o As Object = "12"
    Debug.Print(CType(o, String).Length & " " & CType("42", Integer) + 1)
    Dim words() As String = "  one,two,,three ".Trim().Split(New Char() {","c}, StringSplitOptions.RemoveEmptyEntries)
    Debug.Print(UBound(words) & " " & String.Join("|", words) & " " & Join(words, "+"))
    Dim k As Integer = 0
    Do
        k += 1
        Try
            If k = 2 Then Exit Do
        Finally
            log = "fin" & k
        End Try
    Loop
    Debug.Print(k & " " & log)
    For m As Integer = 1 To 3
        Try
            If m = 2 Then Exit Try
            Debug.Print("body " & m)
        Catch
        End Try
    Next
    Dim grid(,) As Integer
    ReDim grid(2, 3)
    grid(2, 3) = 9
    ReDim Preserve grid(2, 5)
    Debug.Print(grid(2, 3) & " " & UBound(grid, 2))
End Sub
' expect: [a][b]
' expect: 10 24
' expect: 2 012
' expect: short overflow 32767
' expect: ushort overflow 0
' expect: 400 Integer Integer Short
' expect: 127 3 -3 -1 3.5
' expect: 2 4 -2 2 -2 -3
' expect: 2 43
' expect: 2 one|two|three one+two+three
' expect: 2 fin2
' expect: body 1
' expect: body 3
' expect: 9 5
