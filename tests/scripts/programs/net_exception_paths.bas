'#Language "OVB.NET"
' Exceptions on their way out: through a delegate, from a property Set inside With, out of a Using block of two
' resources with a Return in its Try, an On Error handler with Resume Next beside Try blocks, Err.Raise caught
' with a When filter on Err.Number, default messages and a Finally before an outer Catch; Static in recursion.
'#Uses "net_counter.cls"
'#Uses "net_tracer.cls"
Delegate Function Step1(ByVal n As Integer) As Integer
Private trail As String = ""

Function Half(ByVal n As Integer) As Integer
    If n Mod 2 <> 0 Then Throw New ArgumentException("odd " & n)
    Return n \ 2
End Function

Sub OnLimit(ByVal value As Long)
    trail &= "L" & value
    If value > 500 Then trail &= "!"
End Sub

Function Nested(ByVal n As Integer) As String
    Using a As New Tracer, b As New Tracer
        a.Label = "a" & n
        b.Label = "b" & n
        Try
            If n = 0 Then Return "zero"
            If n = 1 Then Throw New NotSupportedException()
            Return "many"
        Finally
            trail &= "F" & n
        End Try
    End Using
End Function

Function Depth(ByVal n As Integer) As Integer
    Static calls As Integer
    calls += 1
    If n <= 0 Then Return calls
    Return Depth(n - 1)
End Function

Sub OldStyle()
    On Error GoTo Failed
    Dim z As Integer = 0
    trail &= "o1"
    Dim q As Integer = 5 \ z
    trail &= "o2"
    Exit Sub
Failed:
    trail &= "E" & Err.Number
    Resume Next
End Sub

Sub Main
    Dim f As Step1 = AddressOf Half
    Try
        Debug.Print(f(8) & " " & f(f(8)))
        Debug.Print(f(3))
    Catch ex As ArgumentException
        Debug.Print("caught " & ex.Message & " " & TypeName(ex))
    End Try

    Dim c As New Counter
    AddHandler c.Limit, AddressOf OnLimit
    Try
        With c
            .Item(0) = 150
            .Item(1) = 900
            .Item(2) = 1
        End With
    Catch ex As InvalidOperationException
        trail &= " caught:" & ex.Message
    End Try
    Debug.Print(trail & " | " & c.Item(1) & " " & c.Item(2))

    trail = ""
    For n As Integer = 0 To 2
        Try
            Debug.Print(Nested(n))
        Catch ex As NotSupportedException
            Debug.Print("not supported " & Err.Number)
        End Try
    Next
    Debug.Print(trail)

    Debug.Print(Depth(3) & " " & Depth(2))
    trail = ""
    OldStyle()
    Debug.Print(trail & " " & Err.Number)

    Try
        Err.Raise(vbObjectError + 7, "Main", "custom")
    Catch ex As Exception When Err.Number = vbObjectError + 7
        Debug.Print("raised " & (Err.Number - vbObjectError) & " " & ex.Message & " " & Err.Source)
    End Try
    Try
        Throw New ApplicationException()
    Catch ex As ApplicationException
        Debug.Print(ex.Message & " " & (TypeOf ex Is Exception))
    End Try
    Dim msg As String = ""
    Try
        Try
            Throw New TimeoutException("slow")
        Finally
            msg = "inner finally"
        End Try
    Catch ex As TimeoutException
        msg &= ", " & ex.Message
    End Try
    Debug.Print(msg)
End Sub
' expect: 4 2
' expect: caught odd 3 ArgumentException
' expect: L150L900! | 900 1
' expect:   done b0
' expect:   done a0
' expect: zero
' expect:   done b1
' expect:   done a1
' expect: not supported -2146233067
' expect:   done b2
' expect:   done a2
' expect: many
' expect: F0F1F2
' expect: 4 7
' expect: o1E10061o2 0
' expect: raised 7 custom Main
' expect: Error in the application. True
' expect: inner finally, slow
