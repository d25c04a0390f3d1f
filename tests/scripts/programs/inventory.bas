'#Language "OVB-COM"
' An inventory run: a CSV file written with Print #, read back with Line Input and Split into an array of records,
' sorted by two keys, grouped with subtotals, written out again with Write # and read with Input #, and the files
' checked with FileLen, Dir and Kill.
Option Explicit

Type Item
    Sku As String
    Category As String
    Qty As Long
    Cost As Currency
    Received As Date
End Type

Dim stock() As Item
Dim count As Long

Sub AddItem(ByVal csvLine As String)
    Dim f() As String
    f = Split(csvLine, ",")
    If UBound(f) <> 4 Then Err.Raise vbObjectError + 10, "AddItem", "Bad line: " & csvLine
    count = count + 1
    ReDim Preserve stock(1 To count)
    With stock(count)
        .Sku = Trim$(f(0))
        .Category = Trim$(f(1))
        .Qty = CLng(f(2))
        .Cost = CCur(f(3))
        .Received = DateSerial(CInt(Left$(f(4), 4)), CInt(Mid$(f(4), 6, 2)), CInt(Right$(f(4), 2)))
    End With
End Sub

Function Before(a As Item, b As Item) As Boolean
    Dim c As Integer
    c = StrComp(a.Category, b.Category, vbTextCompare)
    If c <> 0 Then
        Before = c < 0
    Else
        Before = a.Qty * a.Cost > b.Qty * b.Cost
    End If
End Function

Sub SortStock()
    Dim i As Long, j As Long, t As Item
    For i = 2 To count
        t = stock(i)
        j = i - 1
        Do While j >= 1
            If Not Before(t, stock(j)) Then Exit Do
            stock(j + 1) = stock(j)
            j = j - 1
        Loop
        stock(j + 1) = t
    Next
End Sub

Sub Main
    Dim src As String, rpt As String, f As Integer, ln As String, bad As Long, i As Long
    src = CurDir & "\stock.csv"
    rpt = CurDir & "\report.dat"
    f = FreeFile
    Open src For Output As #f
    Print #f, "sku,category,qty,cost,received"
    Print #f, "A100, Tools ,12,4.50,2024-01-15"
    Print #f, "B200,garden,3,19.99,2024-02-01"
    Print #f, "C300,TOOLS,40,0.25,2023-12-24"
    Print #f, "broken line"
    Print #f, "D400,Garden,7,12.00,2024-03-05"
    Print #f, "E500,kitchen,1,249.00,2024-02-29"
    Close #f
    Debug.Print FileLen(src); Dir(CurDir & "\*.csv")

    On Error GoTo badLine
    f = FreeFile
    Open src For Input As #f
    Line Input #f, ln
    Do Until EOF(f)
        Line Input #f, ln
        AddItem ln
nextLine:
    Loop
    Close #f
    On Error GoTo 0
    Debug.Print count; "items,"; bad; "bad"

    SortStock
    Dim group As String, subtotal As Currency, total As Currency, value As Currency
    For i = 1 To count
        With stock(i)
            If StrComp(.Category, group, vbTextCompare) <> 0 Then
                If i > 1 Then Debug.Print "  subtotal "; Format(subtotal, "#,##0.00")
                group = .Category
                subtotal = 0
                Debug.Print UCase$(Left$(group, 1)) & LCase$(Mid$(group, 2))
            End If
            value = .Qty * .Cost
            subtotal = subtotal + value
            total = total + value
            Debug.Print "  "; .Sku; " "; Right$(Space$(4) & .Qty, 4); " x "; Format(.Cost, "0.00"); " = "; Format(value, "#,##0.00"); " "; Format(.Received, "dd mmm yyyy"); " ("; DateDiff("d", .Received, #3/31/2024#); " days)"
        End With
    Next
    Debug.Print "  subtotal "; Format(subtotal, "#,##0.00")
    Debug.Print "total "; Format(total, "$#,##0.00")

    f = FreeFile
    Open rpt For Output As #f
    For i = 1 To count
        Write #f, stock(i).Sku, stock(i).Qty, stock(i).Cost, stock(i).Received, stock(i).Qty > 5
    Next
    Close #f
    f = FreeFile
    Open rpt For Input As #f
    Line Input #f, ln
    Debug.Print ln
    Dim sku As String, q As Long, c As Currency, d As Date, many As Boolean, n As Long
    Do While Not EOF(f)
        Input #f, sku, q, c, d, many
        n = n + 1
        If n = 1 Then Debug.Print sku; q; c; " "; d; many
    Loop
    Close #f
    Debug.Print n; " read"
    Kill src
    Kill rpt
    Debug.Print "["; Dir(CurDir & "\*.csv"); "]["; Dir(rpt); "]"
    Exit Sub
badLine:
    bad = bad + 1
    Debug.Print "skipped: "; Err.Description
    Resume nextLine
End Sub
' expect:  207stock.csv
' expect: skipped: Bad line: broken line
' expect:  5items, 1bad
' expect: Garden
' expect:   D400    7 x 12.00 = 84.00 05 Mar 2024 ( 26 days)
' expect:   B200    3 x 19.99 = 59.97 01 Feb 2024 ( 59 days)
' expect:   subtotal 143.97
' expect: Kitchen
' expect:   E500    1 x 249.00 = 249.00 29 Feb 2024 ( 31 days)
' expect:   subtotal 249.00
' expect: Tools
' expect:   A100   12 x 4.50 = 54.00 15 Jan 2024 ( 76 days)
' expect:   C300   40 x 0.25 = 10.00 24 Dec 2023 ( 98 days)
' expect:   subtotal 64.00
' expect: total $456.97
' expect: "D400",7,12,#3/5/2024#,#TRUE#
' expect: B200 3 19.99 2/1/2024False
' expect:  4 read
' expect: [][]
