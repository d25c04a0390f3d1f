'#Language "OVB-COM"
'#Uses "shelf_item.cls"
' A stock room: items with validated properties, a default member, an object-valued property, events that can veto a
' change, errors from property procedures and from event handlers, and items released as their last reference goes.
Option Explicit
Dim WithEvents watched As ShelfItem
Dim vetoBelow As Long
Dim log As String
Dim stock As Object

Private Sub watched_QtyChanging(ByVal oldQty As Long, ByVal newQty As Long, ByRef cancel As Boolean)
    log = log & "[" & oldQty & ">" & newQty
    If newQty < vetoBelow Then cancel = True: log = log & " vetoed"
    If newQty = 13 Then Err.Raise vbObjectError + 950, "handler", "unlucky"
    log = log & "]"
End Sub

Private Sub watched_Emptied()
    log = log & "[empty " & watched.Sku & "]"
End Sub

Function NewItem(ByVal sku As String, ByVal qty As Long, ByVal price As Currency) As ShelfItem
    Dim it As New ShelfItem
    With it
        .Sku = sku
        .Qty = qty
        .Price = price
    End With
    Set NewItem = it
End Function

Function Total() As Currency
    Dim k As Variant, t As Currency
    For Each k In stock.Keys
        t = t + stock(k).Worth
    Next
    Total = t
End Function

Sub TryLine(ByVal what As String, ByVal sku As String, ByVal amount As Long)
    On Error GoTo Failed
    Select Case what
        Case "take": stock(sku).Qty = stock(sku).Qty - amount
        Case "put": stock(sku).Qty = stock(sku) + amount
        Case "new": stock.Add sku, NewItem(sku, amount, 1)
    End Select
    Debug.Print what & " " & sku & " ok, now " & stock(sku).Qty
    Exit Sub
Failed:
    Debug.Print what & " " & sku & " failed: " & (Err.Number - vbObjectError) & " " & Err.Source & " " & Err.Description
End Sub

Sub Main
    Dim it As ShelfItem, supplier As Object, k As Variant, n As Long
    Set stock = CreateObject("Scripting.Dictionary")
    stock.Add "AB-01", NewItem("AB-01", 10, 2.5)
    stock.Add "CD-22", NewItem("CD-22", 4, 12.25)
    stock.Add "EF-30", NewItem("EF-30", 0, 99.99)
    Debug.Print stock.Count & " " & Format(Total(), "0.00") & " " & stock("CD-22") & " " & TypeName(stock("AB-01"))

    Set it = stock("AB-01")
    n = it.Qty
    it = n + 5
    Debug.Print it.Qty & " " & it & " " & (it * 2) & " " & stock("AB-01").Worth

    Set supplier = CreateObject("Scripting.Dictionary")
    supplier("name") = "Nuts & Bolts"
    Set it.Supplier = supplier
    supplier("city") = "Leeds"
    Debug.Print it.Supplier("name") & " of " & stock("AB-01").Supplier.Item("city") & " " & (it.Supplier Is supplier)
    On Error Resume Next
    Set it.Supplier = Nothing
    Debug.Print "nothing: " & (Err.Number - vbObjectError) & " " & Err.Source & " " & it.Supplier.Count
    Err.Clear
    it.Sku = "ab-01"
    Debug.Print "sku: " & (Err.Number - vbObjectError) & " " & Err.Description & " " & it.Sku
    On Error GoTo 0

    Set watched = stock("CD-22")
    vetoBelow = 2
    TryLine "take", "CD-22", 1
    TryLine "take", "CD-22", 2
    TryLine "take", "CD-22", 5
    TryLine "put", "CD-22", 10
    TryLine "take", "CD-22", 3
    Debug.Print log
    log = ""
    vetoBelow = 0
    TryLine "take", "CD-22", 3
    Debug.Print log
    TryLine "new", "GH-7", 1
    TryLine "new", "GH-77", 6
    TryLine "take", "GH-77", 7

    For Each k In stock.Keys
        If stock(k) = 0 Then n = n + 100 Else n = n + stock(k)
    Next
    Debug.Print n & " " & Format(Total(), "#,##0.00")
    Set it = Nothing
    Debug.Print "removing"
    stock.Remove "EF-30"
    Set watched = Nothing
    stock.Remove "CD-22"
    Debug.Print "left " & stock.Count
    stock.Remove "AB-01"
    Set stock = Nothing
    Debug.Print "done"
End Sub
' expect: 3 74.00 4 ShelfItem
' expect: 15 15 30 37.5
' expect: Nuts & Bolts of Leeds True
' expect: nothing: 902 ShelfItem.Supplier 2
' expect: sku: 900 bad sku ab-01 AB-01
' expect: take CD-22 ok, now 3
' expect: take CD-22 ok, now 3
' expect: take CD-22 failed: 901 ShelfItem.Qty CD-22 would go below zero
' expect: put CD-22 failed: 950 handler unlucky
' expect: take CD-22 ok, now 3
' expect: [4>3][3>1 vetoed][3>13[3>0 vetoed]
' expect: take CD-22 ok, now 0
' expect: [3>0][empty CD-22]
' expect: drop
' expect: new GH-7 failed: 900 ShelfItem.Sku bad sku GH-7
' expect: new GH-77 ok, now 6
' expect: take GH-77 failed: 901 ShelfItem.Qty GH-77 would go below zero
' expect: 231 43.50
' expect: removing
' expect: drop EF-30
' expect: drop CD-22
' expect: left 2
' expect: drop AB-01
' expect: drop GH-77
' expect: done
