'#Uses "../programs/csv_fields.bas"
Option Explicit
' A small report from CSV text: quoted fields parsed by hand, records built in a With block and sorted by a
' recursive quicksort, columns padded, and values graded by Select Case.
Type Row
    Name As String
    City As String
    Amount As Currency
End Type

Sub SortRows(rows() As Row, ByVal lo As Long, ByVal hi As Long)
    Dim i As Long, j As Long, pivot As String, t As Row
    If lo >= hi Then Exit Sub
    pivot = rows((lo + hi) \ 2).Name
    i = lo: j = hi
    Do While i <= j
        Do While StrComp(rows(i).Name, pivot, vbTextCompare) < 0
            i = i + 1
        Loop
        Do While StrComp(rows(j).Name, pivot, vbTextCompare) > 0
            j = j - 1
        Loop
        If i <= j Then
            t = rows(i): rows(i) = rows(j): rows(j) = t
            i = i + 1: j = j - 1
        End If
    Loop
    SortRows rows, lo, j
    SortRows rows, i, hi
End Sub

Sub Main
    Dim text As String, lines() As String, rows() As Row, i As Long, f As Variant, count As Long
    text = "name,city,amount" & vbCrLf & "Zoe,""Paris, FR"",12.50" & vbCrLf & "adam,Oslo,7" & vbCrLf & _
           """Mc""""Kay"",""Rome"",100.125" & vbCrLf & "bea,,0.5" & vbCrLf
    lines = Split(text, vbCrLf)
    For i = 1 To UBound(lines)
        If Len(Trim(lines(i))) = 0 Then GoTo NextLine
        f = SplitCsv(lines(i))
        ReDim Preserve rows(count)
        With rows(count)
            .Name = f(0)
            .City = IIf(f(1) = "", "?", f(1))
            .Amount = CCur(f(2))
        End With
        count = count + 1
NextLine:
    Next
    SortRows rows, 0, count - 1
    Dim sum As Currency
    For i = 0 To count - 1
        With rows(i)
            Debug.Print Left(.Name & Space(8), 8); Left(.City & Space(10), 10); Right(Space(10) & Format(.Amount, "#,##0.00"), 10)
            sum = sum + .Amount
        End With
    Next
    Debug.Print String(28, "-")
    Debug.Print Space(18); Right(Space(10) & Format(sum, "#,##0.00"), 10)
    Dim grade As String, score As Variant
    For Each score In Array(95, 80, 79.5, 60, -1, "x")
        Select Case score
            Case Is < 0: grade = "invalid"
            Case 90 To 100: grade = "A"
            Case 80 To 89.99: grade = "B"
            Case 60, 61 To 79.99: grade = "C"
            Case Else: grade = "?"
        End Select
        Debug.Print grade;
    Next
    Debug.Print
    i = 0
    While i < 3
        i = i + 1
    Wend
    Do
        i = i + 10
    Loop Until i > 25
    Debug.Print i
End Sub

' expect: adam    Oslo            7.00
' expect: bea     ?               0.50
' expect: Mc"Kay  Rome          100.13
' expect: Zoe     Paris, FR      12.50
' expect: ----------------------------
' expect:                       120.13
' expect: ABCCinvalid?
' expect:  33
