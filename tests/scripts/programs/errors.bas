'#Language "OVB-COM"
' Error handling: Err.Raise with a source and text, handlers in called procedures, Resume to a label, Resume Next,
' an error that passes through procedures without handlers, an error raised inside a handler, Resume Next in a
' loop, and the Error statement and function.
Option Explicit

Const ErrNotFound = vbObjectError + 1000

Function Lookup(ByVal key As String) As Long
    Select Case LCase(key)
        Case "one": Lookup = 1
        Case "two": Lookup = 2
        Case Else
            Err.Raise ErrNotFound, "Lookup", "No such key: " & key
    End Select
End Function

Function SafeLookup(ByVal key As String) As Long
    On Error GoTo fail
    SafeLookup = Lookup(key)
    Exit Function
fail:
    Debug.Print "SafeLookup caught "; Err.Number - vbObjectError; " from "; Err.Source; ": "; Err.Description
    SafeLookup = -1
End Function

Function Divide(ByVal a As Double, ByVal b As Double) As Variant
    On Error GoTo bad
    Divide = a / b
    Exit Function
bad:
    Divide = Null
    Resume done
done:
End Function

Sub Retry()
    Dim attempts As Integer, divisor As Integer, x As Double
    On Error GoTo again
    divisor = 0
    x = 10 / divisor
    Debug.Print "result"; x; "after"; attempts
    Exit Sub
again:
    attempts = attempts + 1
    divisor = divisor + 2
    If attempts < 5 Then Resume Next
    Debug.Print "gave up"
End Sub

Sub Level3()
    Dim a(1 To 2) As Integer
    a(3) = 1
End Sub

Sub Level2()
    Level3
    Debug.Print "not here"
End Sub

Sub Level1()
    On Error GoTo handler
    Level2
    Debug.Print "nor here"
    Exit Sub
handler:
    Debug.Print "Level1 got"; Err.Number; " "; Err.Description
    Err.Clear
    Debug.Print "cleared"; Err.Number; "["; Err.Description; "]"
End Sub

Sub HandlerFails()
    On Error GoTo h1
    Err.Raise 1001, , "first"
    Exit Sub
h1:
    Debug.Print "h1 "; Err.Number; Err.Description
    Err.Raise 1002, , "second"
End Sub

Sub ResumeNextLoop()
    Dim items As Variant, i As Integer, total As Double
    items = Array(1, "x", 3, Null, 5)
    On Error Resume Next
    For i = 0 To 4
        total = total + items(i)
        If Err.Number <> 0 Then
            Debug.Print "skip"; i; Err.Number
            Err.Clear
        End If
    Next
    Debug.Print "total"; total
End Sub

Sub Main
    Debug.Print SafeLookup("One"); SafeLookup("three")
    Debug.Print Divide(1, 4); IsNull(Divide(1, 0))
    Retry
    Level1
    On Error Resume Next
    HandlerFails
    Debug.Print "outer sees"; Err.Number; " "; Err.Description
    On Error GoTo 0
    ResumeNextLoop
    On Error GoTo trap
    Error 11
    Debug.Print "back"
    Err.Raise 5
    Debug.Print "done"; Err.Number
    Exit Sub
trap:
    Debug.Print "trap"; Err.Number; " "; Err.Description; " "; Error(Err.Number)
    Resume Next
End Sub
' expect: SafeLookup caught  1000 from Lookup: No such key: three
' expect:  1-1
' expect:  0.25True
' expect: result 0after 1
' expect: Level1 got 10023 Array index out of range.
' expect: cleared 0[]
' expect: h1  1001first
' expect: outer sees 1002 second
' expect: skip 1 10538
' expect: skip 3 10075
' expect: total 9
' expect: trap 11 Application specific error. Application specific error.
' expect: back
' expect: trap 5 Application specific error. Application specific error.
' expect: done 0
