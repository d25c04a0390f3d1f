'#Language "OVB.NET"
' A teller serving a queue, minute by minute from fixed arrivals: waits, the longest queue and the teller's share of
' busy time; a customer with an impossible service time is refused by an exception; every served customer is logged
' to a file that is read back afterwards.
Structure Customer
    Public Arrival As Integer
    Public Service As Integer
    Public Start As Integer
End Structure

Function Band(ByVal wait As Integer) As String
    Select Case wait
        Case 0
            Return "none"
        Case 1 To 3
            Return "short"
        Case Is > 3
            Return "long"
        Case Else
            Return "?"
    End Select
End Function

Sub Serve(ByRef c As Customer, ByVal number As Integer, ByRef free As Integer)
    If c.Service < 1 Then Throw New ArgumentException("service time " & c.Service)
    c.Start = IIf(c.Arrival > free, c.Arrival, free)
    free = c.Start + c.Service
End Sub

Sub Main()
    Dim arrivals() As Integer = {0, 1, 2, 6, 7, 7, 17, 18}
    Dim services() As Integer = {3, 2, 4, 1, 2, 3, 1, -1}
    Dim people(7) As Customer
    Dim free As Integer = 0, served As Integer = 0, busy As Integer = 0, total As Integer = 0, longest As Integer = 0
    Dim opening As Date = #9:00:00 AM#
    Dim log As Integer = FreeFile()
    FileOpen(log, "teller.log", OpenMode.Output)
    Try
        For i As Integer = 0 To 7
            people(i).Arrival = arrivals(i)
            people(i).Service = services(i)
            Try
                Serve(people(i), i + 1, free)
                served += 1
                busy += people(i).Service
                Dim wait As Integer = people(i).Start - people(i).Arrival
                total += wait
                If wait > longest Then longest = wait
                PrintLine(log, String.Format("{0} {1} waited {2} ({3})", i + 1, Format(DateAdd("n", people(i).Start, opening), "HH:mm"), wait, Band(wait)))
            Catch ex As ArgumentException
                Debug.Print("refused customer " & (i + 1) & ": " & ex.Message)
            End Try
        Next
    Finally
        FileClose(log)
    End Try

    Dim queue As Integer = 0, most As Integer = 0
    For i As Integer = 0 To served - 1
        queue = 0
        For j As Integer = 0 To served - 1
            If people(j).Arrival <= people(i).Arrival AndAlso people(j).Start > people(i).Arrival Then queue += 1
        Next
        If queue > most Then most = queue
    Next

    FileOpen(log, "teller.log", OpenMode.Input)
    Do While Not EOF(log)
        Debug.Print(LineInput(log))
    Loop
    FileClose(log)
    Debug.Print(String.Format("served {0}, average wait {1:F2}, longest {2}, queue up to {3}", served, total / served, longest, most))
    Debug.Print("teller busy " & Format(busy / free, "P1"))
End Sub
' expect: refused customer 8: service time -1
' expect: 1 09:00 waited 0 (none)
' expect: 2 09:03 waited 2 (short)
' expect: 3 09:05 waited 3 (short)
' expect: 4 09:09 waited 3 (short)
' expect: 5 09:10 waited 3 (short)
' expect: 6 09:12 waited 5 (long)
' expect: 7 09:17 waited 0 (none)
' expect: served 7, average wait 2.29, longest 5, queue up to 3
' expect: teller busy 88.9 %
