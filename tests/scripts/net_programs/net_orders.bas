'#Language "OVB.NET"
' An order report: lines parsed into structures, rejected by exception type and filter, sorted, grouped by
' an enum and formatted.
Enum Region
    North = 1
    South
    East
    West
End Enum

Structure Order
    Public Id As Integer
    Public Customer As String
    Public Area As Region
    Public Quantity As Short
    Public Price As Decimal
End Structure

Function Total(ByVal o As Order) As Decimal
    Return o.Quantity * o.Price
End Function

Function ParseArea(ByVal text As String) As Region
    Select Case text.Trim().ToUpper()
        Case "N", "NORTH" : Return Region.North
        Case "S", "SOUTH" : Return Region.South
        Case "E", "EAST" : Return Region.East
        Case "W", "WEST" : Return Region.West
        Case Else
            Throw New FormatException("unknown region '" & text & "'")
    End Select
End Function

Function ParseOrder(ByVal line As String) As Order
    Dim fields() As String = line.Split(";"c)
    If UBound(fields) <> 4 Then Throw New ArgumentException("expected 5 fields, got " & UBound(fields) + 1)
    Dim o As Order
    o.Id = Integer.Parse(fields(0))
    o.Customer = fields(1).Trim()
    o.Area = ParseArea(fields(2))
    o.Quantity = CShort(fields(3))
    o.Price = CDec(fields(4))
    Return o
End Function

Sub SortByTotal(ByRef orders() As Order)
    For i As Integer = 1 To UBound(orders)
        Dim held As Order = orders(i)
        Dim j As Integer = i - 1
        Do While j >= 0 AndAlso Total(orders(j)) < Total(held)
            orders(j + 1) = orders(j)
            j -= 1
        Loop
        orders(j + 1) = held
    Next
End Sub

Function Band(ByVal amount As Decimal) As String
    Select Case amount
        Case Is < 0 : Return "negative"
        Case 0 : Return "zero"
        Case 0.01D To 99.99D : Return "small"
        Case 100 To 999.99D : Return "medium"
        Case Else : Return "large"
    End Select
End Function

Sub Main()
    Dim input() As String = { _
        "1;Acme ;N;3;19.99", _
        "2;Birch;south;12;105.50", _
        "3;Cole;X;1;1", _
        "4;Dune;E;40000;1", _
        "5;Elm;W;2;0", _
        "6;Fox;N;7;250", _
        "bad line", _
        "8;Gale;s;1;99.995"}
    Dim orders() As Order = New Order() {}
    Dim rejected As Integer = 0
    For Each line As String In input
        Try
            Dim o As Order = ParseOrder(line)
            ReDim Preserve orders(UBound(orders) + 1)
            orders(UBound(orders)) = o
        Catch ex As FormatException When ex.Message.StartsWith("unknown")
            rejected += 1
            Debug.Print("region: " & ex.Message)
        Catch ex As OverflowException
            rejected += 1
            Debug.Print("overflow in: " & line)
        Catch ex As ArgumentException
            rejected += 1
            Debug.Print("shape: " & ex.Message)
        End Try
    Next
    Debug.Print(UBound(orders) + 1 & " kept, " & rejected & " rejected")
    SortByTotal(orders)
    Dim sums(4) As Decimal
    For Each o As Order In orders
        Debug.Print(String.Format("{0,3} {1,-6}{2,10:F2} {3}", o.Id, o.Customer, Total(o), Band(Total(o))))
        sums(o.Area) += Total(o)
    Next
    For r As Region = Region.North To Region.West
        Debug.Print(r & "=" & Format(sums(r), "#,##0.00"))
    Next
    Dim best As Order = orders(0)
    Debug.Print(IIf(Total(best) > 1000, "big spender ", "modest ") & best.Customer)
    Dim names As String = ""
    For Each o As Order In orders
        If o.Customer Like "[A-F]*" AndAlso InStr(o.Customer, "e") = 0 Then names &= UCase(Mid(o.Customer, 2, 2)) & "/"
    Next
    Debug.Print(Replace(names.TrimEnd("/"c), "/", ", ") & " " & String.Join("|", "b;a;;c".Split(";"c)))
End Sub
' expect: region: unknown region 'X'
' expect: overflow in: 4;Dune;E;40000;1
' expect: shape: expected 5 fields, got 1
' expect: 5 kept, 3 rejected
' expect:   6 Fox      1750.00 large
' expect:   2 Birch    1266.00 large
' expect:   8 Gale      100.00 large
' expect:   1 Acme       59.97 small
' expect:   5 Elm         0.00 zero
' expect: 1=1,809.97
' expect: 2=1,366.00
' expect: 3=0.00
' expect: 4=0.00
' expect: big spender Fox
' expect: OX, IR, LM b|a||c
