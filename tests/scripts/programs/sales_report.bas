'#Language "OVB-COM"
' A small report: sales records parsed from text into an array that is trimmed to size afterwards, totals by
' region and month in dictionaries, sorted keys, aligned columns, and the best sale with its date.
Option Explicit

Type Sale
    Region As String
    Product As String
    Units As Long
    Price As Currency
    Day As Date
End Type

Private Function ParseSales(ByVal text As String) As Sale()
    Dim lines() As String, fields() As String, result() As Sale, i As Long, n As Long
    lines = Split(text, vbCrLf)
    ReDim result(0 To UBound(lines))
    For i = 0 To UBound(lines)
        If Len(Trim(lines(i))) > 0 And Left(lines(i), 1) <> "#" Then
            fields = Split(lines(i), ";")
            fields(4) = Trim(fields(4))
            With result(n)
                .Region = Trim(fields(0))
                .Product = Trim(fields(1))
                .Units = CLng(fields(2))
                .Price = CCur(fields(3))
                .Day = DateSerial(CInt(Left(fields(4), 4)), CInt(Mid(fields(4), 6, 2)), CInt(Right(fields(4), 2)))
            End With
            n = n + 1
        End If
    Next
    ReDim Preserve result(0 To n - 1)
    ParseSales = result
End Function

Private Sub SortKeys(keys As Variant)
    Dim i As Long, j As Long, t As Variant
    For i = LBound(keys) + 1 To UBound(keys)
        t = keys(i)
        j = i - 1
        Do While j >= LBound(keys)
            If keys(j) <= t Then Exit Do
            keys(j + 1) = keys(j)
            j = j - 1
        Loop
        keys(j + 1) = t
    Next
End Sub

Private Function Pad(ByVal s As String, ByVal width As Integer, Optional ByVal right As Boolean) As String
    Dim f As String
    f = Space(width)
    If right Then RSet f = s Else LSet f = s
    Pad = f
End Function

Sub Main
    Dim data As String
    data = "# region;product;units;price;day" & vbCrLf & _
           "North; Widget; 10; 2.50; 2024-01-15" & vbCrLf & _
           "South; Gadget; 3; 19.99; 2024-02-01" & vbCrLf & _
           "North; Gadget; 1; 19.99; 2024-02-10" & vbCrLf & _
           "" & vbCrLf & _
           "East; Widget; 25; 2.25; 2024-03-03" & vbCrLf & _
           "South; Widget; 7; 2.50; 2024-03-31"
    Dim sales() As Sale, i As Long
    sales = ParseSales(data)
    Debug.Print "records:"; UBound(sales) - LBound(sales) + 1
    Dim byRegion As Object, byMonth As Object, key As Variant
    Set byRegion = CreateObject("Scripting.Dictionary")
    Set byMonth = CreateObject("Scripting.Dictionary")
    For i = LBound(sales) To UBound(sales)
        With sales(i)
            byRegion(.Region) = byRegion(.Region) + .Units * .Price
            key = Format(.Day, "yyyy-mm")
            If Not byMonth.Exists(key) Then byMonth.Add key, 0
            byMonth(key) = byMonth(key) + .Units
        End With
    Next
    Dim keys As Variant
    keys = byRegion.Keys
    SortKeys keys
    Dim total As Currency
    For Each key In keys
        Debug.Print Pad(key, 8); Pad(Format(byRegion(key), "#,##0.00"), 10, True)
        total = total + byRegion(key)
    Next
    Debug.Print Pad("Total", 8); Pad(Format(total, "#,##0.00"), 10, True)
    keys = byMonth.Keys
    SortKeys keys
    For Each key In keys
        Debug.Print key; ":"; byMonth(key); " "; MonthName(CInt(Right(key, 2)), True)
    Next
    Dim best As Long
    For i = LBound(sales) + 1 To UBound(sales)
        If sales(i).Units * sales(i).Price > sales(best).Units * sales(best).Price Then best = i
    Next
    Debug.Print "best: "; sales(best).Region; " "; sales(best).Product; " on "; Format(sales(best).Day, "ddd d mmm")
    Debug.Print "span:"; DateDiff("d", sales(0).Day, sales(UBound(sales)).Day); "days,"; DateDiff("ww", sales(0).Day, sales(UBound(sales)).Day); "weeks"
End Sub
' expect: records: 5
' expect: East         56.25
' expect: North        44.99
' expect: South        77.47
' expect: Total       178.71
' expect: 2024-01: 10 Jan
' expect: 2024-02: 4 Feb
' expect: 2024-03: 32 Mar
' expect: best: South Gadget on Thu 1 Feb
' expect: span: 76days, 11weeks
