'#Language "OVB-COM"
' A report from a file of sales that Write # made and Input # reads back into typed variables: texts with commas
' and quotation marks, Currency amounts and dates; columns padded by hand, amounts and dates through Format, shares
' of the total as percentages and a band chosen by Select Case over Currency ranges.
Type Sale
    Region As String
    Item As String
    Qty As Integer
    Price As Currency
    Day As Date
End Type

Dim sales() As Sale
Dim count As Integer

Sub AddSale(region As String, item As String, qty As Integer, price As Currency, day As Date)
    count = count + 1
    ReDim Preserve sales(1 To count)
    sales(count).Region = region
    sales(count).Item = item
    sales(count).Qty = qty
    sales(count).Price = price
    sales(count).Day = day
End Sub

Function Pad(text As String, width As Integer) As String
    If Len(text) >= width Then Pad = Left(text, width) Else Pad = text & Space(width - Len(text))
End Function

Function PadLeft(text As String, width As Integer) As String
    PadLeft = Right(Space(width) & text, width)
End Function

Sub Main
    Dim f As Integer, i As Integer, r As String, it As String, q As Integer, p As Currency, d As Date
    f = FreeFile
    Open "sales.csv" For Output As #f
    Write #f, "North", "Widget, large", 3, 19.99@, #1/15/2024#
    Write #f, "South", "Gadget ""Pro""", 10, 5.5@, #2/29/2024#
    Write #f, "North", "Gizmo", 1, 1234.5@, #3/1/2024#
    Write #f, "East", "Widget, large", 7, 19.99@, #12/31/2023#
    Close #f

    Open "sales.csv" For Input As #f
    Do Until EOF(f)
        Input #f, r, it, q, p, d
        AddSale r, it, q, p, d
    Loop
    Close #f
    Debug.Print count

    Dim total As Currency, ln As String, regionTotal As Currency, regions As String
    Open "report.txt" For Output As #f
    Print #f, Pad("Region", 6); " "; Pad("Item", 14); PadLeft("Qty", 4); PadLeft("Amount", 12); "  Date"
    For i = 1 To count
        With sales(i)
            ln = Pad(.Region, 6) & " " & Pad(.Item, 14) & PadLeft(CStr(.Qty), 4) & _
                PadLeft(Format(.Qty * .Price, "#,##0.00"), 12) & "  " & Format(.Day, "yyyy-mm-dd ddd")
            Print #f, ln
            total = total + .Qty * .Price
            If InStr(regions, "|" & .Region) = 0 Then regions = regions & "|" & .Region
        End With
    Next
    Print #f, String(51, "-")
    Print #f, Pad("Total", 25); PadLeft(Format(total, "Currency"), 12)
    Dim parts, k As Integer
    parts = Split(Mid(regions, 2), "|")
    For k = LBound(parts) To UBound(parts)
        regionTotal = 0
        For i = 1 To count
            If sales(i).Region = parts(k) Then regionTotal = regionTotal + sales(i).Qty * sales(i).Price
        Next
        Select Case regionTotal
            Case Is >= 1000: ln = "high"
            Case 100 To 999.99: ln = "medium"
            Case Else: ln = "low"
        End Select
        Print #f, Pad(parts(k), 6); Format(regionTotal / total, "0.0%"); " "; ln
    Next
    Close #f

    Open "report.txt" For Input As #f
    Do While Not EOF(f)
        Line Input #f, ln
        Debug.Print ln
    Loop
    Close #f
    Debug.Print DateDiff("d", sales(4).Day, sales(2).Day); Format(DateAdd("m", 1, sales(1).Day), "mmmm d")
End Sub
' expect:  4
' expect: Region Item           Qty      Amount  Date
' expect: North  Widget, large    3       59.97  2024-01-15 Mon
' expect: South  Gadget "Pro"    10       55.00  2024-02-29 Thu
' expect: North  Gizmo            1    1,234.50  2024-03-01 Fri
' expect: East   Widget, large    7      139.93  2023-12-31 Sun
' expect: ---------------------------------------------------
' expect: Total                       $1,489.40
' expect: North 86.9% high
' expect: South 3.7% low
' expect: East  9.4% medium
' expect:  60February 15
