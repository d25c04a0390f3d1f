Option Explicit
' Retrying through Resume to a label, an error raised again from a handler, a handler that skips loop iterations,
' and On Error GoTo 0 clearing the error.
Dim attempts As Long

Function Risky(ByVal n As Long) As Long
    attempts = attempts + 1
    If attempts < 3 Then Err.Raise 1000 + attempts, "Risky", "not yet"
    Risky = n * 2
End Function

Function Retry() As Long
    On Error GoTo Again
Attempt:
    Retry = Risky(21)
    Exit Function
Again:
    Debug.Print "retry after"; Err.Number; " "; Err.Description
    Resume Attempt
End Function

Function Rethrow() As String
    On Error GoTo Handler
    Dim x As Long
    x = 1 \ Zero()
    Rethrow = "no"
    Exit Function
Handler:
    Err.Raise Err.Number, "Rethrow", "wrapped: " & Err.Description
End Function

Function Zero() As Long
    Zero = 0
End Function

Sub Main
    Debug.Print Retry(); attempts
    On Error Resume Next
    Debug.Print Rethrow()
    Debug.Print Err.Number; " "; Err.Source; " "; Err.Description
    Err.Clear
    Debug.Print Err.Number; "["; Err.Description; "]"
    On Error GoTo 0
    Dim i As Long, log As String
    On Error GoTo Skip
    For i = 1 To 5
        If i Mod 2 = 0 Then Err.Raise 500 + i
        log = log & i
Continue:
    Next
    Debug.Print log
    On Error GoTo 0
    Debug.Print Nested(); Err.Number
    Exit Sub
Skip:
    log = log & "(" & Err.Number & ")"
    Resume Continue
End Sub

Function Nested() As String
    On Error Resume Next
    Err.Raise 7
    Nested = "n" & Err.Number
    On Error GoTo 0
    Nested = Nested & "/" & Err.Number
End Function

' expect: retry after 1001 not yet
' expect: retry after 1002 not yet
' expect:  42 3
' expect:  10061 Rethrow wrapped: Divide by zero.
' expect:  0[]
' expect: 1(502)3(504)5
' expect: n7/0 0
