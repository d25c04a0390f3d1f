'#Language "OVB-COM"
' An order desk that keeps its data in files of a folder of its own: a journal written with Print # and read back
' with Line Input #, a CSV export made with Write # and parsed with Input #, a Random file of fixed-size order
' records updated in place with Get and Put, a Binary header, a rename, a listing with Dir, and cleaning up with Kill.
Option Explicit

Type OrderRec
    Id As Long
    Sku As String * 6
    Qty As Integer
    Price As Currency
    Shipped As Boolean
    Placed As Date
End Type

Const RecLen As Integer = 30
Dim folder As String

Function Listing(ByVal pattern As String) As String
    Dim names() As String, n As Long, f As String, i As Long, j As Long, t As String
    f = Dir(folder & pattern)
    Do While f <> ""
        ReDim Preserve names(n)
        names(n) = f
        n = n + 1
        f = Dir
    Loop
    If n = 0 Then Listing = "(none)": Exit Function
    For i = 0 To n - 2
        For j = i + 1 To n - 1
            If StrComp(names(j), names(i), vbTextCompare) < 0 Then t = names(i): names(i) = names(j): names(j) = t
        Next
    Next
    Listing = Join(names, " ")
End Function

Function ShowField(ByVal v As Variant) As String
    Select Case VarType(v)
        Case vbNull: ShowField = "Null"
        Case vbDate: ShowField = "Date " & Format(v, "yyyy-mm-dd")
        Case Else: ShowField = TypeName(v) & " " & v
    End Select
End Function

Sub WriteOrders()
    Dim rec As OrderRec, h As Integer, i As Long
    Dim skus As Variant, qtys As Variant, prices As Variant
    skus = Array("BOLT", "NUT-12", "WASHER77")
    qtys = Array(100, 250, 40)
    prices = Array(0.15, 0.04, 1.2)
    h = FreeFile
    Open folder & "orders.dat" For Random As #h Len = RecLen
    For i = 0 To 2
        rec.Id = 1001 + i
        rec.Sku = skus(i)
        rec.Qty = qtys(i)
        rec.Price = prices(i)
        rec.Shipped = (i = 1)
        rec.Placed = DateSerial(2024, 2, 27 + i)
        Put #h, i + 1, rec
    Next
    Debug.Print "records " & LOF(h) / RecLen & " of " & LOF(h) & " bytes, next " & Seek(h)
    Close #h
End Sub

Sub ShipOrder(ByVal recno As Long)
    Dim rec As OrderRec, h As Integer
    h = FreeFile
    Open folder & "orders.dat" For Random Access Read Write As #h Len = RecLen
    Get #h, recno, rec
    If rec.Shipped Then
        Close #h
        Err.Raise vbObjectError + 1300, "ShipOrder", "order" & Str$(rec.Id) & " already shipped"
    End If
    rec.Shipped = True
    rec.Qty = rec.Qty - 1
    Put #h, recno, rec
    Close #h
End Sub

Sub Journal(ByVal text As String)
    Dim h As Integer
    h = FreeFile
    Open folder & "journal.txt" For Append As #h
    Print #h, Format(DateSerial(2024, 3, 1) + TimeSerial(9, 30, 0), "yyyy-mm-dd hh:nn"); " "; text
    Close #h
End Sub

Sub Main
    Dim rec As OrderRec, h As Integer, i As Long, row As String, total As Currency
    Dim a As Variant, b As Variant, c As Variant, d As Variant, n As Long
    folder = CurDir & "\desk\"
    MkDir folder
    Debug.Print "empty: " & Listing("*.*")

    WriteOrders
    Journal "created 3 orders"
    ShipOrder 1
    Journal "shipped 1001"
    On Error Resume Next
    ShipOrder 2
    Debug.Print "again: " & Err.Description
    On Error GoTo 0
    Journal "tried 1002"

    h = FreeFile
    Open folder & "orders.dat" For Random As #h Len = RecLen
    For i = 1 To LOF(h) \ RecLen
        Get #h, , rec
        Debug.Print Loc(h) & ": " & rec.Id & " [" & rec.Sku & "] " & rec.Qty & " " & Format(rec.Price, "0.00") & " " & rec.Shipped & " " & Format(rec.Placed, "dd mmm")
        total = total + rec.Qty * rec.Price
    Next
    Debug.Print "value " & total & ", at end " & EOF(h)
    Close #h

    h = FreeFile
    Open folder & "orders.csv" For Output As #h
    Write #h, "id", "sku", "qty", "note"
    Write #h, 1001, "BOLT", 99, "rush, please"
    Write #h, 1002, "NUT-12", 250, "say ""when"""
    Write #h, 1003, Null, True, DateSerial(2024, 2, 29)
    Close #h
    h = FreeFile
    Open folder & "orders.csv" For Input As #h
    Line Input #h, row
    Debug.Print "header " & row
    Do While Not EOF(h)
        Input #h, a, b, c, d
        n = n + 1
        Debug.Print n & ": " & ShowField(a) & " | " & ShowField(b) & " | " & ShowField(c) & " | " & ShowField(d)
    Loop
    Close #h

    h = FreeFile
    Open folder & "journal.txt" For Input As #h
    n = 0
    Do While Not EOF(h)
        Line Input #h, row
        n = n + 1
        If n = 1 Or n = 3 Then Debug.Print row
    Loop
    Close #h
    Debug.Print "journal lines " & n & ", bytes " & FileLen(folder & "journal.txt")

    Dim magic As String * 4, version As Integer, count As Long
    h = FreeFile
    Open folder & "head.bin" For Binary As #h
    magic = "ODSK"
    version = 3
    count = 258
    Put #h, , magic
    Put #h, , version
    Put #h, , count
    Debug.Print "head " & LOF(h) & " " & Seek(h)
    magic = ""
    count = 0
    Get #h, 5, version
    Get #h, , count
    Get #h, 1, magic
    Debug.Print magic & " " & version & " " & count
    Close #h

    Name folder & "orders.csv" As folder & "export.csv"
    Debug.Print "files: " & Listing("*.*")
    Debug.Print "csv: " & Listing("*.csv") & " / txt: " & Listing("*.txt")
    On Error Resume Next
    Open folder & "missing.txt" For Input As #h
    Debug.Print "missing: " & Err.Number
    Err.Clear
    Kill folder & "missing.txt"
    Debug.Print "kill missing: " & Err.Number
    Err.Clear
    Print #h, "x"
    Debug.Print "closed: " & Err.Number
    On Error GoTo 0

    KillAll
    RmDir folder
    Debug.Print "left: " & Dir(folder, vbDirectory) & "|"
End Sub

Sub KillAll()
    Dim f As String, names As String, parts As Variant, i As Long
    f = Dir(folder & "*.*")
    Do While f <> ""
        names = names & f & "/"
        f = Dir
    Loop
    parts = Split(names, "/")
    For i = 0 To UBound(parts) - 1
        Kill folder & parts(i)
    Next
    Debug.Print "killed " & UBound(parts) & ", now " & Listing("*.*")
End Sub
' expect: empty: (none)
' expect: records 3 of 90 bytes, next 4
' expect: again: order 1002 already shipped
' expect: 1: 1001 [BOLT  ] 99 0.15 True 27 Feb
' expect: 2: 1002 [NUT-12] 250 0.04 True 28 Feb
' expect: 3: 1003 [WASHER] 40 1.20 False 29 Feb
' expect: value 72.85, at end False
' expect: header "id","sku","qty","note"
' expect: 1: Long 1001 | String BOLT | Long 99 | String rush, please
' expect: 2: Long 1002 | String NUT-12 | Long 250 | String say "when"
' expect: 3: Long 1003 | Null | Boolean True | Date 2024-02-29
' expect: 2024-03-01 09:30 created 3 orders
' expect: 2024-03-01 09:30 tried 1002
' expect: journal lines 3, bytes 95
' expect: head 10 11
' expect: ODSK 3 258
' expect: files: export.csv head.bin journal.txt orders.dat
' expect: csv: export.csv / txt: journal.txt
' expect: missing: 10051
' expect: kill missing: 10101
' expect: closed: 10052
' expect: killed 4, now (none)
' expect: left: |
