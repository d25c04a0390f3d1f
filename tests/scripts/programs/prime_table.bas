'#Language "OVB-COM"
Option Base 1
Public Type Entry
    Key As String
    Hits(2) As Long
End Type
Public table() As Entry
Public primes(5) As Long

Public Sub Fill()
    Dim i As Long, n As Long, k As Long, ok As Boolean
    n = 2
    Do While k < 5
        ok = True
        For i = 2 To Int(Sqr(n))
            If n Mod i = 0 Then ok = False: Exit For
        Next
        If ok Then k = k + 1: primes(k) = n
        n = n + 1
    Loop
    ReDim table(3)
    For i = 1 To 3
        table(i).Key = Chr(96 + i)
        table(i).Hits(2) = primes(i + 2)
    Next
End Sub

Public Function BaseHere() As Long
    Dim a(3) As Long
    BaseHere = LBound(a)
End Function
