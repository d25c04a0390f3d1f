'#Language "OVB-COM"
'#Uses "counter.cls"
' At every depth of a recursion thousands deep, a call that goes a few levels deeper and back: the calls cross the
' edge between two blocks of call frame memory again and again, in frames with Variants, with a method of an object
' at each depth, and with a Variant that owns a String at a few depths.
Public Shared As Counter

Function Hop(ByVal k As Long, ByVal v As Variant) As Variant
    Dim a As Double, w As Variant
    a = k
    w = v
    If k > 0 Then
        Hop = Hop(k - 1, w + 1) + a
    Else
        Hop = w
    End If
End Function

Function Dive(ByVal n As Long) As Variant
    Dim z As Variant, s As Variant
    If n = 0 Then
        Dive = 0
        Exit Function
    End If
    z = Hop(n Mod 7, n)
    Shared.Add n Mod 3
    If n Mod 1000 = 500 Then s = "x" & CStr(n)
    Dive = Dive(n - 1) + z + Len(s)
End Function

Sub Main
    Dim n As Long
    For n = 3000 To 9000 Step 3000
        Set Shared = New Counter
        Debug.Print CStr(Dive(n)) & " " & CStr(Shared.Count())
    Next
End Sub
' Hop(k, v) is v + k + k(k + 1) / 2. Dive(n) is the sum of Hop(i Mod 7, i) for i = 1 To n, plus the lengths of the
' Strings made at 500, 1500, ...; the counter adds i Mod 3 for each i.
' expect: 4534500 3000
' expect: end of 3000
' expect: 18069020 6000
' expect: end of 6000
' expect: 40603539 9000
' expect: end of 9000
