'#Language "OVB-COM"
'#Uses "csv_importer.cls"
' A CSV importer with a summary report: an importer object reads the file with Input # and raises an event for every
' row; the listener sums the regions in a dictionary and the report is laid out in fixed-width columns. A second file
' has a row that cannot be read, and a listener that stops at the first rejected row.
Option Explicit

Dim WithEvents reader As csv_importer
Dim sums As Object
Dim stopAtFirst As Boolean

Private Sub reader_RowRead(ByVal row As Long, ByVal region As String, ByVal amount As Currency)
    sums(region) = sums(region) + amount
End Sub

Private Sub reader_RowRejected(ByVal row As Long, ByVal reason As String, ByRef stopReading As Boolean)
    Debug.Print "row"; row; " rejected: "; reason
    stopReading = stopAtFirst
End Sub

Sub WriteFile(ByVal path As String, ByVal text As String)
    Open path For Output As #1
    Print #1, text;
    Close #1
End Sub

Sub Main
    Dim k As Variant, label As String * 8, amount As String * 12, share As String * 7
    WriteFile "sales.csv", "North,10,2.5" & vbCrLf & """South, coast"",3,10" & vbCrLf & "East,x,1" & vbCrLf & _
        "North,4,1.25" & vbCrLf & "West,-2,3" & vbCrLf & """South, coast"",1,0.5"
    Set sums = CreateObject("Scripting.Dictionary")
    Set reader = New csv_importer
    ' expect: importer ready
    ' The importer's stream number 1 is its own: the one of this module stays open beside it.
    Open "report.txt" For Output As #1
    reader.Import "sales.csv"
    ' expect: row 3 rejected: not a number
    ' expect: row 5 rejected: negative quantity
    Debug.Print reader.Rows; reader.Rejected; reader.Total
    ' expect:  4 2 60.5
    For Each k In sums.Keys
        LSet label = k
        RSet amount = Format(sums(k), "#,##0.00")
        RSet share = Format(sums(k) / reader.Total, "0.0%")
        Print #1, label; amount; share
    Next
    Close #1
    Dim ln As String
    Open "report.txt" For Input As #1
    Do Until EOF(1)
        Line Input #1, ln
        Debug.Print "|"; ln; "|"
    Loop
    Close #1
    ' expect: |North          30.00  49.6%|
    ' expect: |South, c       30.50  50.4%|
    Set reader = Nothing
    ' expect: importer done: 4 2

    WriteFile "broken.csv", "A,1,1" & vbCrLf & """B,2,2" & vbCrLf & "C,3,3"
    stopAtFirst = True
    Set sums = CreateObject("Scripting.Dictionary")
    Set reader = New csv_importer
    ' expect: importer ready
    reader.Import "broken.csv"
    ' expect: row 2 rejected: unreadable (10055)
    Debug.Print reader.Rows; reader.Rejected; reader.Total; sums.Count
    ' expect:  1 1 1 1
    Set reader = Nothing
    ' expect: importer done: 1 1
    Kill "sales.csv"
    Kill "broken.csv"
    Kill "report.txt"
End Sub
