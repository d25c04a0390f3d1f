'#Language "OVB-COM"
' A statement that fails after some of its calls must not make them again, and must keep their order.
Dim trail As String
Dim total As Long

Function Note(ByVal n As Long) As Long
    trail = trail & n & " "
    Note = n
End Function

Function Word(ByVal text As String) As String
    trail = trail & text & " "
    Word = text
End Function

Function Bump() As Long
    total = total + 100
    Bump = 1
End Function

Function Fails() As Long
    Err.Raise 1000
End Function

Sub Report(ByVal result)
    Debug.Print result & " [" & trail & "] " & Err.Description
    trail = ""
    Err.Clear
End Sub

Sub Main
    Dim n As Long, s As String, v, a(2) As Long
    On Error Resume Next
    n = Note(2147483647) + Note(1)
    Report n ' expect: 0 [2147483647 1 ] Overflow.
    n = Note(Note(6) + 1) * Note(3)
    Report n ' expect: 21 [6 7 3 ]
    n = Note(4) + Fails() + Note(5)
    Err.Clear
    Report n ' expect: 21 [4 ]
    s = Word("a") & Note(1) & Word("b")
    Report s ' expect: a1b [a 1 b ]
    s = Word("only")
    Report s ' expect: only [only ]
    v = "2"
    n = Note(5) * v
    Report n ' expect: 10 [5 ]
    If Note(0) > 0 AndAlso Note(1) > 0 OrElse Note(2) = v Then n = -1
    Report n ' expect: -1 [0 2 ]
    n = total * 2 + Bump()
    Report n ' expect: 1 []
End Sub
