'#Language "OVB-COM"
' Arrays that live in another module: a Public dynamic array of public records and a Public fixed array, filled there
' under that module's Option Base 1 and read, copied and grown here, where the default lower bound is 0 again, so a
' ReDim Preserve that leaves out the lower bound would move it.
'#Uses "prime_table.bas"
Option Explicit
Sub Main
    Fill
    Dim local_(3) As Long, e As Entry
    Debug.Print LBound(local_); BaseHere(); LBound(primes); primes(5); UBound(table)
    e = table(3)
    e.Hits(2) = -1
    Debug.Print table(3).Key; table(3).Hits(2); e.Hits(2); LBound(e.Hits)
    On Error Resume Next
    ReDim Preserve table(4)
    Debug.Print "moved"; Err.Number; LBound(table)
    On Error GoTo 0
    ReDim Preserve table(1 To 4)
    table(4).Key = "d"
    Debug.Print UBound(prime_table.table); prime_table.table(4).Key
End Sub

' expect:  0 1 1 11 3
' expect: c 11-1 1
' expect: moved 10023 1
' expect:  4d
