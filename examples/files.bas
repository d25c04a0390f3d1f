'#Language "OVB-COM"
' Keeps a small stock list: writes deliveries to a text file, posts them to a file of fixed-length records, and prints
' a report. Everything happens in a folder of its own, which is removed at the end.
Option Explicit

Type Article
    Title As String * 12
    Count As Long
    Value As Currency
    LastDelivery As Date
End Type

Const RecordLength = 32

Sub Main
    Dim folder As String
    folder = Environ("TEMP") & "\stock" & Format(Now, "yyyymmddhhnnss")
    MkDir folder
    WriteDeliveries folder & "\deliveries.txt"
    PostDeliveries folder & "\deliveries.txt", folder & "\stock.dat"
    PrintReport folder & "\stock.dat"
    RemoveFolder folder
End Sub

' Article number, title, count, price and date.
Sub WriteDeliveries(path As String)
    Open path For Output As #1
    Write #1, 1, "Bolts, M6", 1200, 0.04, #3/5/2024#
    Write #1, 2, "Hinges", 80, 2.35, #3/7/2024#
    Write #1, 1, "Bolts, M6", 500, 0.05, #4/2/2024#
    Write #1, 3, "Oak boards", 45, 31.9, #4/11/2024#
    Close #1
End Sub

' An article's number is that of its record.
Sub PostDeliveries(deliveries As String, stock As String)
    Dim number As Long, title As String, count As Long, price As Currency, delivered As Date
    Dim item As Article, blank As Article
    Open deliveries For Input As #1
    Open stock For Random As #2 Len = RecordLength
    Do Until EOF(1)
        Input #1, number, title, count, price, delivered
        If number * RecordLength <= LOF(2) Then Get #2, number, item Else item = blank
        item.Title = title
        item.Count = item.Count + count
        item.Value = item.Value + count * price
        item.LastDelivery = delivered
        Put #2, number, item
    Loop
    Close #1, #2
End Sub

Sub PrintReport(stock As String)
    Dim item As Article, number As Long, total As Currency
    Open stock For Random Access Read As #1 Len = RecordLength
    For number = 1 To LOF(1) \ RecordLength
        Get #1, number, item
        Debug.Print item.Title; Column(Format(item.Count, "#,##0")); Column(Format(item.Value, "Currency"));
        Debug.Print Format(item.LastDelivery, "  d mmm yyyy")
        total = total + item.Value
    Next
    Close #1
    Debug.Print Format("Total", "!@@@@@@@@@@@@"); Space(11); Column(Format(total, "Currency"))
End Sub

Function Column(text As String) As String
    Column = Format(text, "@@@@@@@@@@@")
End Function

Sub RemoveFolder(folder As String)
    Dim entry As String
    entry = Dir(folder & "\")
    Do While entry <> ""
        Debug.Print "Removing "; entry; ","; FileLen(folder & "\" & entry); " bytes"
        Kill folder & "\" & entry
        entry = Dir()
    Loop
    RmDir folder
End Sub
