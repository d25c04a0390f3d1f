'#Language "OVB.NET"
'#Uses "net_stock_item.cls"
' A stock list: items with Decimal prices rounded by a property, a low-stock event connected and removed,
' String.Format columns, Select Case on Decimal ranges, .NET date formats, DateAdd and DateDiff, a
' two-dimensional Object array of orders, refusals caught by type, and a file written and read back.

Private warnings As String = ""

Sub OnLow(ByVal item As StockItem, ByVal left As Integer)
    warnings &= item.Sku & ":" & left & " "
End Sub

Function Band(ByVal worth As Decimal) As String
    Select Case worth
        Case Is >= 1000D : Return "A"
        Case 100D To 999.99D : Return "B"
        Case Else : Return "C"
    End Select
End Function

Sub Main
    Dim lines() As String = {"bolt;0.15;400;2026-11-02", "nut;0.075;1200;2026-12-01", "gear;12.499;30;2026-10-15", "motor;149.95;4;2026-12-20"}
    Dim items(3) As StockItem
    Dim n As Integer = 0
    For Each line As String In lines
        Dim f() As String = line.Split(";"c)
        Dim it As New StockItem
        it.Setup(f(0), CDec(Val(f(1))), CInt(f(2)))
        it.Received = DateSerial(CInt(f(3).Substring(0, 4)), CInt(f(3).Substring(5, 2)), CInt(f(3).Substring(8)))
        AddHandler it.LowStock, AddressOf OnLow
        items(n) = it
        n += 1
    Next
    items(2).Price = items(2).Price
    Debug.Print(items(2).Price & " " & items(1).Price)

    Dim total As Decimal = 0
    For Each it As StockItem In items
        total += it.Worth
        Debug.Print(String.Format("{0,-6}{1,8:F3}{2,6}{3,10:F2} {4} {5}", it.Sku, it.Price, it.Quantity, it.Worth, Band(it.Worth), Format(it.Received, "dd MMM yyyy")))
    Next
    Debug.Print("total " & Format(total, "#,##0.00") & " " & TypeName(total))

    Dim today As Date = #12/28/2026#
    For Each it As StockItem In items
        Dim age As Long = DateDiff("d", it.Received, today)
        Dim due As Date = DateAdd("m", 2, it.Received)
        Debug.Print(it.Sku & " age " & age & " weeks " & DateDiff("ww", it.Received, today) & " check " & Format(due, "yyyy-MM-dd") & " " & WeekdayName(Weekday(due), True))
    Next

    Dim wanted() As String = {"BOLT", "MOTOR", "GEAR", "MOTOR", "WASHER"}
    Dim counts() As Integer = {390, 1, 31, 1, 5}
    Dim orders(4, 1) As Object
    For r As Integer = 0 To 4
        orders(r, 0) = wanted(r)
        orders(r, 1) = counts(r)
    Next
    For r As Integer = 0 To UBound(orders, 1)
        Dim sku As String = CStr(orders(r, 0))
        Dim qty As Integer = CInt(orders(r, 1))
        Dim found As StockItem = Nothing
        For Each it As StockItem In items
            If it.Sku = sku Then found = it : Exit For
        Next
        Try
            If found Is Nothing Then Throw New ArgumentException("no item " & sku)
            found.Take(qty)
            Debug.Print("took " & qty & " " & sku & " now " & found.Quantity)
        Catch ex As InvalidOperationException
            Debug.Print("refused: " & ex.Message)
        Catch ex As Exception
            Debug.Print(TypeName(ex) & ": " & ex.Message)
        End Try
    Next
    Debug.Print("low " & warnings.Trim())

    Try
        items(0).Price = -1D
    Catch ex As ArgumentOutOfRangeException
        Debug.Print("price kept " & items(0).Price & " " & ex.ParamName)
    End Try

    Dim path As String = CurDir() & "\stock.txt"
    Dim ch As Integer = FreeFile()
    FileOpen(ch, path, OpenMode.Output)
    For Each it As StockItem In items
        WriteLine(ch, it.Sku, it.Quantity, it.Price)
    Next
    FileClose(ch)
    Debug.Print("file " & FileLen(path) & " " & Dir(path))
    ch = FreeFile()
    FileOpen(ch, path, OpenMode.Input)
    Dim sum As Decimal = 0
    Do Until EOF(ch)
        Dim s As String = ""
        Dim q As Integer
        Dim p As Decimal
        Input(ch, s)
        Input(ch, q)
        Input(ch, p)
        sum += q * p
    Loop
    FileClose(ch)
    Kill(path)
    Debug.Print("reread " & sum & " " & (Dir(path) = ""))
    For k As Integer = 0 To 3
        RemoveHandler items(k).LowStock, AddressOf OnLow
    Next
    items(1).Take(1200)
    Debug.Print("after " & warnings.Trim())
End Sub
' expect: 12.5 0.075
' expect: BOLT     0.150   400     60.00 C 02 Nov 2026
' expect: NUT      0.075  1200     90.00 C 01 Dec 2026
' expect: GEAR    12.500    30    375.00 B 15 Oct 2026
' expect: MOTOR  149.950     4    599.80 B 20 Dec 2026
' expect: total 1,124.80 Decimal
' expect: BOLT age 56 weeks 8 check 2027-01-02 Sat
' expect: NUT age 27 weeks 4 check 2027-02-01 Mon
' expect: GEAR age 74 weeks 11 check 2026-12-15 Tue
' expect: MOTOR age 8 weeks 1 check 2027-02-20 Sat
' expect: took 390 BOLT now 10
' expect: took 1 MOTOR now 3
' expect: refused: only 30 of GEAR left
' expect: took 1 MOTOR now 2
' expect: ArgumentException: no item WASHER
' expect: low MOTOR:3 MOTOR:2
' expect: price kept 0.15 Price
' expect: file 68 stock.txt
' expect: reread 766.4 True
' expect: after MOTOR:3 MOTOR:2
