'#Language "OVB.NET"
' A tour of the .NET dialect. It needs a .NET loader or, as under ovbrun, the stand-in ovb9_netshim.dll.

Structure Order
    Public Item As String
    Public Quantity As Integer
    Public Price As Decimal
End Structure

Delegate Function Discount(ByVal amount As Decimal) As Decimal

Function TenPercent(ByVal amount As Decimal) As Decimal
    Return amount / 10
End Function

' "item, quantity, price"
Function ParseOrder(ByVal entry As String) As Order
    Dim fields() As String = entry.Split(","c)
    If UBound(fields) <> 2 Then Throw New FormatException("Three fields are expected.")
    Dim result As Order
    result.Item = fields(0).Trim()
    result.Quantity = Integer.Parse(fields(1))
    result.Price = Val(fields(2))
    Return result
End Function

Sub Main()
    Dim entries() As String = {"tea, 3, 2.50", "milk, two, 1.20", "biscuits, 12, 0.85", "jam"}
    Dim total As Decimal

    For Each entry As String In entries
        Try
            Dim current As Order = ParseOrder(entry)
            Dim amount As Decimal = current.Quantity * current.Price
            Debug.Print(String.Format("{0,-10}{1,4}{2,9:N2}", current.Item.ToUpper(), current.Quantity, amount))
            total += amount
        Catch ex As FormatException
            Debug.Print("Skipped """ & entry & """: " & ex.Message)
        End Try
    Next

    Dim rebate As Discount = AddressOf TenPercent
    Debug.Print("To pay: " & Format(total - rebate.Invoke(total), "#,##0.00"))

    Dim ordered As Date = #3/28/2024#
    Dim due As Date = ordered.AddMonths(1)
    Debug.Print("Due on " & due.ToString("yyyy-MM-dd") & ", in " & (due - ordered).Days & " days")
End Sub
