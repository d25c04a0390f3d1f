'#Language "OVB.NET"
Option Compare Text
'#Uses "account.cls"

Structure Employee
    Public Name As String
    Public Dept As String
    Public Salary As Decimal
    Public Hired As Date
End Structure

Function Load() As Employee()
    Dim rows() As String = {"Ann,IT,5200.50,2019-03-01", "bob,HR,4100,2021-11-15", "Cid,it,6100.25,2015-06-30", "dee,Ops,3900,2023-01-09"}
    Dim list() As Employee
    ReDim list(UBound(rows))
    Dim i As Integer = 0
    For Each r As String In rows
        Dim f() As String = r.Split(","c)
        With list(i)
            .Name = f(0)
            .Dept = f(1)
            .Salary = CDec(f(2))
            .Hired = CDate(f(3))
        End With
        i += 1
    Next
    Return list
End Function

Function Exiting(ByVal mode As Integer) As String
    Using a As New Account
        a.Owner = "u" & mode
        If mode = 1 Then Exit Function
        If mode = 2 Then Return "returned"
    End Using
    Return "fell through"
End Function

Function Cleanup() As String
    Try
        Try
            Throw New Exception("first")
        Finally
            Debug.Print("inner finally")
        End Try
    Catch ex As Exception
        Return "outer caught " & ex.Message
    End Try
    Return "none"
End Function

Function Jumps(ByVal n As Integer) As String
    Dim r As String = ""
    Dim i As Integer = 0
Again:
    i += 1
    r &= i
    If i < n Then GoTo Again
    Return r
End Function

Function Memo(ByVal n As Integer) As Long
    Static cache() As Long
    Static ready As Boolean
    If Not ready Then
        ReDim cache(90)
        ready = True
    End If
    If n < 2 Then Return n
    If cache(n) <> 0 Then Return cache(n)
    cache(n) = Memo(n - 1) + Memo(n - 2)
    Return cache(n)
End Function

Sub Main()
    Dim staff() As Employee = Load()
    Dim total As Decimal = 0
    Dim itCount As Integer = 0
    For Each e As Employee In staff
        If e.Dept = "IT" Then
            itCount += 1
            total += e.Salary
        End If
    Next
    Debug.Print(itCount & " " & total & " " & ("abc" = "ABC") & " " & ("b" Like "[A-C]") & " " & InStr("Hello", "L") & " " & StrComp("a", "A"))
    Dim oldest As Employee = staff(0)
    For k As Integer = 1 To UBound(staff)
        If staff(k).Hired < oldest.Hired Then oldest = staff(k)
    Next
    Debug.Print(oldest.Name & " " & Format(oldest.Hired, "yyyy-MM-dd") & " " & DateDiff("yyyy", oldest.Hired, #1/1/2025#) & " " & Format(oldest.Salary * 12, "#,##0.00"))
    Dim raise As Decimal = Decimal.Round(staff(1).Salary * 1.035D, 2)
    Debug.Print(raise & " " & Format(raise, "0.0") & " " & CLng(raise) & " " & Int(raise))
    Debug.Print(Exiting(1) & "|" & Exiting(2) & "|" & Exiting(3))
    Debug.Print(Cleanup())
    Debug.Print(Jumps(4))
    Debug.Print(Memo(90) & " " & Memo(50))
End Sub
' expect: 2 11300.75 True True 0 0
' expect: Cid 2015-06-30 10 73,203.00
' expect: 4243.5 4243.5 4244 4243
' expect: open
' expect: close u1
' expect: open
' expect: close u2
' expect: open
' expect: close u3
' expect: |returned|fell through
' expect: inner finally
' expect: outer caught first
' expect: 1234
' expect: 2880067194370816120 12586269025
