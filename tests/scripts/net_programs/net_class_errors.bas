'#Language "OVB.NET"
'#Uses "bad.cls"
Function Guarded(ByVal b As Bad) As String
    On Error GoTo Oops
    Dim v As Integer = b.Limit
    Return "got " & v
Oops:
    Return "oops " & Err.Description
End Function

Sub Main()
    Dim b As New Bad
    Debug.Print(Guarded(b))
    b.Limit = 3
    Debug.Print(Guarded(b))
    Try
        b.Limit = -1
    Catch ex As Exception
        Debug.Print("caught " & (Err.Number - vbObjectError) & " " & ex.Message & " " & ex.Source)
    End Try
    Dim total As Integer = 0
    On Error Resume Next
    For i As Integer = -2 To 2
        total += 10 \ i
    Next
    Debug.Print("total " & total & " " & Err.Number)
    On Error GoTo 0
    Dim late As Object = b
    Try
        late.Limit = -5
    Catch ex As Exception
        Debug.Print("late " & (Err.Number - vbObjectError) & " " & ex.Message)
    End Try
    Try
        late.NoSuchMember()
    Catch ex As Exception
        Debug.Print("missing " & Err.Number)
    End Try
End Sub
' expect: oops limit too high
' expect: got 3
' expect: caught 7 negative limit Bad
' expect: total 0 10061
' expect: late 7 negative limit
' expect: missing 10091
