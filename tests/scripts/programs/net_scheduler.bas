'#Language "OVB.NET"
'#Uses "net_job.cls"
' A scheduler: job objects with checked properties, Initialize and Terminate, read from text lines whose faults
' are caught by exception type and When filter; a delegate picks the sort order; events connected with
' AddHandler and one removed again; an Enum with explicit values; structures in an array cut by ReDim Preserve.
Option Explicit On

Enum Priority
    Low = 1
    Normal = 5
    High = 10
    Urgent = High + 5
End Enum

Structure Slot
    Public Start As Integer
    Public Length As Integer
    Public Owner As String
End Structure

Delegate Function Weigh(ByVal p As Priority, ByVal minutes As Integer) As Double

Private finishedCount As Integer
Private lateNames As String = ""

Function ByRatio(ByVal p As Priority, ByVal minutes As Integer) As Double
    Return CDbl(p) / minutes
End Function

Function ByLevel(ByVal p As Priority, ByVal minutes As Integer) As Double
    Return CDbl(p)
End Function

Sub OnFinished(ByVal sender As Object, ByVal minutes As Integer)
    finishedCount += 1
    Debug.Print("  finished " & sender.Name & " in " & minutes)
End Sub

Sub OnLate(ByVal name As String, ByRef cancel As Boolean)
    lateNames &= name & ";"
    cancel = True
End Sub

Function MakeJob(ByVal jobLine As String) As Job
    Dim parts() As String = jobLine.Split(","c)
    If UBound(parts) <> 2 Then Throw New FormatException("bad job line: " & jobLine)
    Dim j As New Job
    j.Name = parts(0)
    j.Minutes = CInt(parts(1))
    Select Case parts(2).Trim().ToUpper()
        Case "LOW" : j.Level = Priority.Low
        Case "HIGH" : j.Level = Priority.High
        Case "URGENT" : j.Level = Priority.Urgent
        Case Else : j.Level = Priority.Normal
    End Select
    Return j
End Function

Sub SortJobs(ByRef jobs() As Job, ByVal count As Integer, ByVal w As Weigh)
    For i As Integer = 1 To count - 1
        Dim cur As Job = jobs(i)
        Dim k As Integer = i - 1
        While k >= 0 AndAlso w(jobs(k).Level, jobs(k).Minutes) < w(cur.Level, cur.Minutes)
            jobs(k + 1) = jobs(k)
            k -= 1
        End While
        jobs(k + 1) = cur
    Next
End Sub

Sub Main
    Dim lines() As String = {"backup, 30, high", "mail,10,low", " report ,20,normal", "oops", "patch,15,URGENT", ",5,low", "scan,-3,low", "index,40,normal"}
    Dim jobs() As Job
    ReDim jobs(UBound(lines))
    Dim count As Integer = 0
    For Each line As String In lines
        Try
            jobs(count) = MakeJob(line)
            count += 1
        Catch ex As FormatException
            Debug.Print("skip format: " & ex.Message)
        Catch ex As ArgumentOutOfRangeException When ex.ParamName = "Minutes"
            Debug.Print("skip range: " & ex.ParamName)
        Catch ex As ArgumentException
            Debug.Print("skip arg: " & ex.Message.StartsWith("a job needs a name") & " (" & ex.ParamName & ")")
        End Try
    Next
    Debug.Print("jobs " & count & " of " & (UBound(lines) + 1))

    Dim w As Weigh = AddressOf ByLevel
    SortJobs(jobs, count, w)
    Dim order As String = ""
    For i As Integer = 0 To count - 1
        order &= jobs(i).Name & "(" & jobs(i).Level & ") "
    Next
    Debug.Print(order.TrimEnd())
    w = AddressOf ByRatio
    SortJobs(jobs, count, w)
    order = ""
    For i As Integer = 0 To count - 1
        order &= String.Format("{0}={1:F2} ", jobs(i).Name, w(jobs(i).Level, jobs(i).Minutes))
    Next
    Debug.Print(order.TrimEnd())

    Dim slots() As Slot
    ReDim slots(count - 1)
    Dim clock As Integer = 0
    Dim used As Integer = 0
    For i As Integer = 0 To count - 1
        AddHandler jobs(i).Finished, AddressOf OnFinished
        AddHandler jobs(i).Late, AddressOf OnLate
        Dim before As Integer = clock
        clock = jobs(i).Run(clock, 60)
        If clock <> before Then
            slots(used).Start = before
            slots(used).Length = clock - before
            slots(used).Owner = jobs(i).Name
            used += 1
        End If
    Next
    ReDim Preserve slots(used - 1)
    Debug.Print("finished " & finishedCount & ", late " & lateNames)
    For Each s As Slot In slots
        Debug.Print(String.Format("{0,3}-{1,-3}|{2,8}|", s.Start, s.Start + s.Length, s.Owner))
    Next
    RemoveHandler jobs(0).Finished, AddressOf OnFinished
    jobs(0).Run(0, 100)
    Debug.Print("after remove " & finishedCount)
    Erase jobs
    Debug.Print("end")
End Sub
' expect: skip format: bad job line: oops
' expect: drop unnamed
' expect: skip arg: True (Name)
' expect: drop scan
' expect: skip range: Minutes
' expect: jobs 5 of 8
' expect: patch(15) backup(10) report(5) index(5) mail(1)
' expect: patch=1.00 backup=0.33 report=0.25 index=0.13 mail=0.10
' expect:   finished patch in 15
' expect:   finished backup in 30
' expect:   finished mail in 10
' expect: finished 3, late report;index;
' expect:   0-15 |   patch|
' expect:  15-45 |  backup|
' expect:  45-55 |    mail|
' expect: after remove 3
' expect: drop patch
' expect: drop backup
' expect: drop report
' expect: drop index
' expect: drop mail
' expect: end
