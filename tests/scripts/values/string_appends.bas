'#Language "OVB-COM"
' Appending takes amortised time wherever the string lies; copying it each round would take minutes.
Const Rounds = 300000

Type Note
    Body As String
    Tail As String
End Type

Sub Grow(s As String)
    s = s & "0123456789"
End Sub

Dim aliased As String

' Both names reach one string, and either may replace it.
Sub Alternate(s As String)
    aliased &= "a"
    s = "b"
    aliased &= String(100, "c")
    s &= "d"
End Sub

Sub Main
    Dim plain As String, passed As String, elements(1) As String, n As Note, v, w
    Dim i As Long, total As Long
    v = ""
    For i = 1 To Rounds
        plain = plain & "0123456789"
        total = Len(plain)
        Grow passed
        elements(0) &= "0123456789"
        n.Body &= "0123456789"
        elements(1) = elements(1) & "0123456789"
        n.Tail = n.Tail & "0123456789"
        v &= "0123456789"
        w = w & "0123456789"
    Next
    Debug.Print CStr(total)                                     ' expect: 3000000
    Debug.Print CStr(passed = plain And elements(0) = plain And elements(1) = plain And n.Tail = plain) ' expect: True
    Debug.Print CStr(n.Body = plain And v = plain And w = plain) ' expect: True

    aliased &= String(50, "x")
    Alternate aliased
    Debug.Print Left(aliased, 2) & Right(aliased, 2) & Len(aliased) ' expect: bccd102
End Sub
