'#Language "OVB-COM"
' A Variant of each kind against a constant Long: the type in which each pair works, a Long that overflows into a
' 64-bit integer, Null, Empty, texts that are numbers and one that is not, and the tests that branch.
Function Shown(v) As String
    Shown = TypeName(v) & " " & v
End Function

Sub Row(ByVal v)
    Dim sum, difference, product, quotient, whole, remainder, power, both, less, same, order
    sum = v + 2
    difference = v - 2
    product = v * 2
    quotient = v / 2
    whole = v \ 2
    remainder = v Mod 2
    power = v ^ 2
    both = v And 2
    less = v < 2
    same = v = 7
    If v < 2 Then order = "<" Else order = ">="
    Debug.Print Shown(sum) & ", " & Shown(difference) & ", " & Shown(product) & ", " & Shown(quotient) & ", " & _
        Shown(whole) & ", " & Shown(remainder) & ", " & Shown(power) & ", " & Shown(both) & ", " & Shown(less) & _
        ", " & Shown(same) & " " & order
End Sub

Sub Few(ByVal v)
    Dim sum, difference, product, less, more
    sum = v + 2
    difference = v - 2
    product = v * 2
    less = v < 2
    more = v >= 2
    Debug.Print Shown(sum) & ", " & Shown(difference) & ", " & Shown(product) & ", " & Shown(less) & ", " & _
        Shown(more)
End Sub

Sub Main
    Dim e, d, s, t
    Row e
    ' expect: Long 2, Long -2, Long 0, Double 0, Long 0, Long 0, Double 0, Long 0, Boolean True, Boolean False <
    Row True
    ' expect: Long 1, Long -3, Long -2, Double -0.5, Long 0, Long -1, Double 1, Long 2, Boolean True, Boolean False <
    Row CInt(7)
    ' expect: Long 9, Long 5, Long 14, Double 3.5, Long 3, Long 1, Double 49, Long 2, Boolean False, Boolean True >=
    Row 7
    ' expect: Long 9, Long 5, Long 14, Double 3.5, Long 3, Long 1, Double 49, Long 2, Boolean False, Boolean True >=
    Row -7
    ' expect: Long -5, Long -9, Long -14, Double -3.5, Long -3, Long -1, Double 49, Long 0, Boolean True, Boolean False <
    Row 7.5
    ' expect: Double 9.5, Double 5.5, Double 15, Double 3.75, Long 4, Long 0, Double 56.25, Long 0, Boolean False, Boolean False >=
    Row 1.5
    ' expect: Double 3.5, Double -0.5, Double 3, Double 0.75, Long 1, Long 0, Double 2.25, Long 2, Boolean True, Boolean False <
    Few 2147483647
    ' expect: Huge_ 2147483649, Long 2147483645, Huge_ 4294967294, Boolean False, Boolean True
    Few -2147483647
    ' expect: Long -2147483645, Huge_ -2147483649, Huge_ -4294967294, Boolean True, Boolean False
    Few CCur(1.5)
    ' expect: Currency 3.5, Currency -0.5, Currency 3, Boolean True, Boolean False
    Few Null
    ' expect: Null , Null , Null , Null , Null 
    d = #1/2/2000#
    Debug.Print TypeName(d + 2) & " " & CDbl(d + 2) & ", " & TypeName(d - 2) & " " & CDbl(d - 2) & ", " & (d < 2)
    ' expect: Date 36529, Date 36525, False
    s = "5"
    Debug.Print CStr(s + 2) & " " & CStr(s - 2) & " " & CStr(s * 2) & " " & CStr(s < 2) & " " & CStr(s >= 2)
    ' expect: 7 3 10 False True
    s = "abc"
    On Error Resume Next
    t = s - 2
    Debug.Print CStr(Err.Number) & " " & TypeName(t)
    ' expect: 10538 Empty
End Sub
