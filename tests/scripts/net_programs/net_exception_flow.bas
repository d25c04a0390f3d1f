'#Language "OVB.NET"
' Exceptions crossing procedures, Finally on every way out (Return, Exit, GoTo, a Throw in a Finally), filters
' that match, fail or throw, rethrow, and On Error in the same program.
Dim trail As String = ""

Sub Note(ByVal s As String)
    trail &= s & " "
End Sub

Function Level3(ByVal mode As Integer) As Integer
    Try
        Note("3in")
        Select Case mode
            Case 1 : Throw New InvalidOperationException("three")
            Case 2 : Return 1 \ (mode - 2)
            Case 3 : Err.Raise(vbObjectError + 77, "L3", "custom")
            Case 4
                Dim o As Object = Nothing
                Return o.Value
        End Select
        Return 30
    Finally
        Note("3fin")
    End Try
End Function

Function Level2(ByVal mode As Integer) As Integer
    Try
        Return Level3(mode) + 1
    Catch ex As InvalidOperationException When mode = 1
        Note("2catch")
        Throw
    Finally
        Note("2fin")
    End Try
End Function

Function Level1(ByVal mode As Integer) As String
    Try
        Return "ok " & Level2(mode)
    Catch ex As DivideByZeroException
        Return "div " & Err.Number
    Catch ex As NullReferenceException
        Return "null " & Err.Number
    Catch ex As Exception When Err.Number = vbObjectError + 77
        Return "custom " & ex.Source & " " & ex.Message
    Catch ex As Exception
        Return "other " & TypeName(ex) & " " & ex.Message
    Finally
        Note("1fin")
    End Try
End Function

Function Loops() As String
    Dim out As String = ""
    For i As Integer = 1 To 5
        Try
            If i = 2 Then Continue1(out)
            If i = 4 Then Exit For
            out &= i
        Catch ex As ArgumentException
            out &= "a"
        Finally
            out &= "f"
        End Try
    Next
    Dim k As Integer = 0
    Do
        k += 1
        Try
            If k = 3 Then Exit Do
        Finally
            out &= "d" & k
        End Try
    Loop
    Return out
End Function

Sub Continue1(ByRef s As String)
    s &= "c"
    Throw New ArgumentException("skip")
End Sub

Function Nested() As String
    Dim r As String = ""
    Try
        Try
            Throw New FormatException("inner")
        Catch ex As FormatException
            r &= "caught:" & ex.Message
            Throw New ApplicationException("outer", ex)
        Finally
            r &= ";fin1"
        End Try
    Catch ex As ApplicationException
        r &= ";" & ex.Message & "<" & ex.InnerException.Message
    End Try
    Try
        Try
            Throw New TimeoutException("t")
        Finally
            r &= ";fin2"
        End Try
    Catch ex As TimeoutException
        r &= ";timeout"
    End Try
    Return r
End Function

Function ExitTry() As Integer
    Dim n As Integer = 0
    Try
        n = 1
        Exit Try
        n = 2
    Catch
        n = 3
    Finally
        n += 10
    End Try
    Return n
End Function

Function FilterThrows() As String
    Try
        Try
            Throw New Exception("first")
        Catch ex As Exception When CInt("x") = 1
            Return "filter matched"
        End Try
    Catch ex As Exception
        Return "outer " & TypeName(ex)
    End Try
End Function

Function Classic(ByVal d As Integer) As String
    On Error GoTo Fail
    Dim q As Integer = 100 \ d
    Return "q=" & q
Fail:
    Dim msg As String = "err " & Err.Number
    Resume Done
Done:
    Return msg
End Function

Function Nest() As Integer
    Try
        Try
            Return 1
        Finally
            trail &= "inner "
        End Try
    Finally
        trail &= "outer "
    End Try
    Return 2
End Function
Sub JumpOut()
    Try
        GoTo Done
    Finally
        trail &= "jumpfin "
    End Try
Done:
    trail &= "done "
End Sub
Sub ExitInCatch()
    Do
        Try
            Throw New Exception("x")
        Catch ex As Exception
            Exit Do
        Finally
            trail &= "catchfin "
        End Try
    Loop
    trail &= "afterdo "
End Sub
Function ReturnFromCatch() As String
    Try
        Try
            Throw New FormatException("f")
        Catch ex As FormatException
            Return "caught"
        Finally
            trail &= "f1 "
        End Try
    Finally
        trail &= "f2 "
    End Try
    Return "end"
End Function
Sub ThrowInFinally()
    Try
        Try
            Throw New FormatException("first")
        Finally
            Throw New TimeoutException("second")
        End Try
    Catch ex As Exception
        trail &= TypeName(ex) & " "
    End Try
End Sub
Sub ErrInCatchBody()
    Try
        Try
            Throw New FormatException("a")
        Catch ex As FormatException
            Dim z As Integer = 0
            z = 1 \ z
        Catch ex As DivideByZeroException
            trail &= "wrong "
        Finally
            trail &= "fin "
        End Try
    Catch ex As DivideByZeroException
        trail &= "outerdiv "
    End Try
End Sub
Sub Main()
    For mode As Integer = 0 To 4
        trail = ""
        Debug.Print(Level1(mode) & " | " & trail.Trim())
    Next
    Debug.Print(Loops())
    Debug.Print(Nested())
    Debug.Print(ExitTry())
    Debug.Print(FilterThrows())
    Debug.Print(Classic(5) & " " & Classic(0))
    Dim e As New ArgumentNullException("param")
    Debug.Print(e.ParamName & " " & (TypeOf e Is ArgumentException) & " " & (TypeOf e Is SystemException))
    Try
        Throw e
    Catch ex As ArgumentException
        Debug.Print((ex Is e) & " " & Err.Number)
    End Try
    trail = ""
    Debug.Print(Nest() & " " & trail)
    trail = ""
    JumpOut()
    ExitInCatch()
    Debug.Print(ReturnFromCatch() & " " & trail)
    trail = ""
    ThrowInFinally()
    ErrInCatchBody()
    Debug.Print(trail)
End Sub
' expect: ok 31 | 3in 3fin 2fin 1fin
' expect: other InvalidOperationException three | 3in 3fin 2catch 2fin 1fin
' expect: div 10061 | 3in 3fin 2fin 1fin
' expect: custom L3 custom | 3in 3fin 2fin 1fin
' expect: null 10094 | 3in 3fin 2fin 1fin
' expect: 1fcaf3ffd1d2d3
' expect: caught:inner;fin1;outer<inner;fin2;timeout
' expect:  11
' expect: outer Exception
' expect: q=20 err 10061
' expect: param True True
' expect: True -2147467261
' expect: 1 inner outer 
' expect: caught jumpfin done catchfin afterdo f1 f2 
' expect: TimeoutException fin outerdiv 
