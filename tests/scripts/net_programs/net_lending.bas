'#Language "OVB.NET"
'#Uses "lib_book.cls"
' A lending desk: books as objects with read-only and validated properties, events with a ByRef fine that a handler
' may waive, a WithEvents variable with Handles next to a handler added with AddHandler, exceptions from methods
' and property setters caught by type, Finally on every way out, and dates moved with AddDays and Subtract.
Dim WithEvents watched As LibBook
Dim books(3) As LibBook
Dim notes As String = ""
Dim finesTaken As Decimal = 0D

Sub OnLent(ByVal title As String, ByVal who As String, ByVal due As Date) Handles watched.Lent
    notes &= "[" & who & " has " & title & " until " & due.ToString("MMM d") & "]"
End Sub

Sub OnReturned(ByVal title As String, ByVal daysLate As Integer, ByRef fine As Decimal) Handles watched.Returned
    If daysLate > 0 AndAlso daysLate <= 2 Then
        fine = 0D
        notes &= "[waived " & title & "]"
    End If
End Sub

Sub Audit(ByVal title As String, ByVal who As String, ByVal due As Date)
    notes &= "{lent " & title & "}"
End Sub

Function Find(ByVal title As String) As LibBook
    For Each b As LibBook In books
        If String.Compare(b.Title, title, True) = 0 Then Return b
    Next
    Throw New ArgumentException("no book called " & title)
End Function

Function Desk(ByVal action As String, ByVal title As String, ByVal who As String, ByVal today As Date) As String
    Dim result As String = "?"
    Try
        Dim b As LibBook = Find(title)
        Select Case action
            Case "lend"
                b.Lend(who, today, 14)
                result = "lent until " & b.Due.ToString("yyyy-MM-dd")
            Case "back"
                Dim fine As Decimal = b.GiveBack(today)
                finesTaken += fine
                result = "returned, fine " & fine.ToString("0.00")
            Case "renew"
                b.Due = b.Due.AddDays(7)
                result = "renewed to " & b.Due.ToString("yyyy-MM-dd")
            Case "shorten"
                b.Due = b.Due.AddDays(-3)
                result = "shortened"
        End Select
        Return result
    Catch ex As InvalidOperationException
        result = "refused: " & ex.Message
        Return result
    Catch ex As ArgumentException
        result = "bad request: " & ex.Message
        Return result
    Finally
        notes &= "<" & action.Substring(0, 1) & ">"
    End Try
End Function

Sub Main()
    Dim titles() As String = {"Dune", "Emma", "Ulysses", "Walden"}
    For i As Integer = 0 To 3
        books(i) = New LibBook
        books(i).Title = titles(i)
    Next
    watched = books(1)
    AddHandler books(0).Lent, AddressOf Audit
    AddHandler books(1).Lent, AddressOf Audit

    Dim day0 As Date = New DateTime(2024, 5, 1)
    Debug.Print(Desk("lend", "dune", "ann", day0))
    Debug.Print(Desk("lend", "Emma", "bob", day0))
    Debug.Print(Desk("lend", "emma", "cy", day0.AddDays(1)))
    Debug.Print(Desk("renew", "Emma", "", day0.AddDays(3)))
    Debug.Print(Desk("shorten", "Emma", "", day0.AddDays(4)))
    Debug.Print(Desk("renew", "Walden", "", day0))
    Debug.Print(Desk("lend", "Odyssey", "dee", day0))
    Debug.Print(Desk("back", "Emma", "", day0.AddDays(23)))
    Debug.Print(Desk("back", "Dune", "", day0.AddDays(20)))
    Debug.Print(Desk("back", "Dune", "", day0.AddDays(21)))
    Debug.Print(Desk("lend", "Emma", "cy", day0.AddDays(30)))
    Debug.Print(Desk("back", "Emma", "", day0.AddDays(60)))
    Debug.Print(notes)

    Dim outCount As Integer = 0
    Dim line As String = ""
    For Each b As LibBook In books
        If b.IsOut Then outCount += 1
        line &= b.Title & ":" & b.Times & " "
    Next
    Debug.Print(line.Trim() & " | out " & outCount & " | fines " & finesTaken.ToString("0.00"))
    RemoveHandler books(0).Lent, AddressOf Audit
    notes = ""
    books(0).Lend("eve", day0, 1)
    Debug.Print("[" & notes & "] " & books(0).Borrower & " " & books(0).Due.DayOfWeek.ToString())
End Sub
' expect: lent until 2024-05-15
' expect: lent until 2024-05-15
' expect: refused: Emma is already lent to bob
' expect: renewed to 2024-05-22
' expect: bad request: a due date only moves later
' expect: refused: Walden is not lent
' expect: bad request: no book called Odyssey
' expect: returned, fine 0.00
' expect: returned, fine 1.50
' expect: refused: Dune is not lent
' expect: lent until 2024-06-14
' expect: returned, fine 4.00
' expect: {lent Dune}<l>[bob has Emma until May 15]{lent Emma}<l><l><r><s><r><l>[waived Emma]<b><b><b>[cy has Emma until Jun 14]{lent Emma}<l><b>
' expect: Dune:1 Emma:2 Ulysses:0 Walden:0 | out 0 | fines 5.50
' expect: [] eve Thursday
