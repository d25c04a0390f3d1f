'#Language "OVB-COM"
'#Uses "product.cls"
'#Uses "inventory.cls"
' A small warehouse: products in a class that validates them, an inventory that finds them by SKU through its
' default member and asks by event how much to reorder, orders written with Write # and read back with Input #,
' failed orders reported and skipped, the products sorted by their worth, and a report printed to a file.
Option Explicit
Dim WithEvents store As Inventory
Dim reorders As String

Sub store_LowStock(ByVal sku As String, ByVal left As Long, reorder As Long)
    reorder = IIf(left = 0, 20, 10)
    reorders = reorders & sku & "+" & reorder & " "
End Sub

Sub SortByWorth(items() As Product, ByVal lo As Long, ByVal hi As Long)
    Dim i As Long, j As Long, pivot As Currency, t As Product
    i = lo
    j = hi
    pivot = items((lo + hi) \ 2).Worth
    Do While i <= j
        Do While items(i).Worth > pivot
            i = i + 1
        Loop
        Do While items(j).Worth < pivot
            j = j - 1
        Loop
        If i <= j Then
            Set t = items(i)
            Set items(i) = items(j)
            Set items(j) = t
            i = i + 1
            j = j - 1
        End If
    Loop
    If lo < j Then SortByWorth items, lo, j
    If i < hi Then SortByWorth items, i, hi
End Sub

Sub WriteOrders(ByVal path As String)
    Dim f As Integer
    f = FreeFile
    Open path For Output As #f
    Write #f, "o1", "P-1", 3
    Write #f, "o2", "P-2", 8
    Write #f, "o3", "P-9", 1
    Write #f, "o4", "P-3", 40
    Write #f, "o5", "P-2", 2
    Write #f, "o6", "P-1", 7
    Close #f
End Sub

Function ProcessOrders(ByVal path As String) As Currency
    Dim f As Integer, id As String, sku As String, qty As Long
    f = FreeFile
    Open path For Input As #f
    On Error GoTo failed
    Do While Not EOF(f)
        Input #f, id, sku, qty
        ProcessOrders = ProcessOrders + store.Take(sku, qty)
        Debug.Print id; " ok"
nextOrder:
    Loop
    Close #f
    Exit Function
failed:
    Debug.Print id; " failed: "; Err.Description; " ["; Err.Source; "]"
    Resume nextOrder
End Function

Sub Main
    Set store = New Inventory
    store.Add "P-1", "Bolts", 0.25, 12
    store.Add "P-2", "Nuts", 0.1, 9
    store.Add("P-3", "Gears", 12.5, 30).Title = "Big gears"
    On Error Resume Next
    store.Add "P-4", "Air", 0, 1
    Debug.Print "refused: "; Err.Description
    On Error GoTo 0
    Debug.Print store("P-3").Title; store("P-3").Price; store.Item("P-1").Stock

    WriteOrders "orders.txt"
    Dim revenue As Currency
    revenue = ProcessOrders("orders.txt")
    Debug.Print "revenue"; revenue; " reorders "; reorders

    Dim items() As Product, i As Long
    items = store.All
    SortByWorth items, LBound(items), UBound(items)
    Dim f As Integer
    f = FreeFile
    Open "report.txt" For Output As #f
    For i = LBound(items) To UBound(items)
        Print #f, Left$(items(i).Sku & Space(7), 7); Left$(items(i).Title & Space(12), 12); Format(items(i).Worth, "0.00")
    Next
    Close #f
    Dim lineText As String
    Open "report.txt" For Input As #f
    Do Until EOF(f)
        Line Input #f, lineText
        Debug.Print lineText
    Loop
    Close #f
    Debug.Print FileLen("report.txt") > 0
    Kill "orders.txt"
    Kill "report.txt"
    Set store = Nothing
End Sub
' expect: refused: price must be positive
' expect: Big gears 12.5 12
' expect: o1 ok
' expect: o2 ok
' expect: o3 failed: unknown product P-9 [Inventory]
' expect: o4 failed: not enough Big gears (30) [Product P-3]
' expect: o5 ok
' expect: o6 ok
' expect: revenue 3.5 reorders P-2+10 P-1+10 
' expect: P-3    Big gears   375.00
' expect: P-1    Bolts       3.00
' expect: P-2    Nuts        0.90
' expect: True
