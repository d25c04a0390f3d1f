'#Language "OVB-COM"
' A Variant of each kind against a constant Double: the type in which each pair works, the operands that \, Mod and
' And round to Longs, a constant on either side, the limits of a Long, the faults of Double arithmetic, and the tests
' that branch.
Function Shown(v) As String
    Shown = TypeName(v) & " " & v
End Function

Sub Row(ByVal v)
    Dim sum, difference, product, quotient, whole, remainder, power, both, less, same, order
    sum = v + 2.5
    difference = v - 2.5
    product = v * 2.5
    quotient = v / 2.5
    whole = v \ 2.5
    remainder = v Mod 2.5
    power = v ^ 2.0
    both = v And 2.5
    less = v < 2.5
    same = v = 7.5
    If v < 2.5 Then order = "<" Else order = ">="
    Debug.Print Shown(sum) & ", " & Shown(difference) & ", " & Shown(product) & ", " & Shown(quotient) & ", " & _
        Shown(whole) & ", " & Shown(remainder) & ", " & Shown(power) & ", " & Shown(both) & ", " & Shown(less) & _
        ", " & Shown(same) & " " & order
End Sub

' The constant on the left.
Sub Mirrored(ByVal v)
    Dim sum, difference, product, quotient, less
    sum = 2.5 + v
    difference = 2.5 - v
    product = 2.5 * v
    quotient = 10.0 / v
    less = 2.5 < v
    Debug.Print Shown(sum) & ", " & Shown(difference) & ", " & Shown(product) & ", " & Shown(quotient) & ", " & _
        Shown(less)
End Sub

Sub Failure(ByVal v, ByVal operation)
    Dim r
    On Error Resume Next
    Select Case operation
    Case 1: r = v / 0.0
    Case 2: r = v \ 0.0
    Case 3: r = v Mod 0.5
    Case 4: r = v * 1E308
    Case 5: r = v - 2.5
    End Select
    Debug.Print CStr(Err.Number) & " " & TypeName(r)
End Sub

Sub Main
    Dim e
    Row e
    ' expect: Double 2.5, Double -2.5, Double 0, Double 0, Long 0, Long 0, Double 0, Long 0, Boolean True, Boolean False <
    Row True
    ' expect: Double 1.5, Double -3.5, Double -2.5, Double -0.4, Long 0, Long -1, Double 1, Long 2, Boolean True, Boolean False <
    Row CInt(7)
    ' expect: Double 9.5, Double 4.5, Double 17.5, Double 2.8, Long 3, Long 1, Double 49, Long 2, Boolean False, Boolean False >=
    Row 7
    ' expect: Double 9.5, Double 4.5, Double 17.5, Double 2.8, Long 3, Long 1, Double 49, Long 2, Boolean False, Boolean False >=
    Row -7
    ' expect: Double -4.5, Double -9.5, Double -17.5, Double -2.8, Long -3, Long -1, Double 49, Long 0, Boolean True, Boolean False <
    Row 7.5
    ' expect: Double 10, Double 5, Double 18.75, Double 3, Long 4, Long 0, Double 56.25, Long 0, Boolean False, Boolean True >=
    Row "5"
    ' expect: Double 7.5, Double 2.5, Double 12.5, Double 2, Long 2, Long 1, Double 25, Long 0, Boolean False, Boolean False >=

    Mirrored 4
    ' expect: Double 6.5, Double -1.5, Double 10, Double 2.5, Boolean True
    Mirrored 0.5
    ' expect: Double 3, Double 2, Double 1.25, Double 20, Boolean False
    Mirrored "4"
    ' expect: Double 6.5, Double -1.5, Double 10, Double 2.5, Boolean True
    Mirrored Null
    ' expect: Null , Null , Null , Null , Null 

    ' Null and texts keep the general rule.
    Dim e2, s, d, c, big, least, r1, r2, r3, r4, r5
    e2 = Null
    r1 = e2 + 2.5
    r2 = e2 * 2.5
    r3 = e2 < 2.5
    r4 = e2 And 2.5
    Debug.Print Shown(r1) & ", " & Shown(r2) & ", " & Shown(r3) & ", " & Shown(r4)
    ' expect: Null , Null , Null , Null 
    s = "abc"
    r1 = s < 2.5
    r2 = s > 2.5
    Debug.Print Shown(r1) & ", " & Shown(r2)
    ' expect: Boolean False, Boolean True

    ' A Date stays a Date through + and -, and * makes a Double.
    d = #1/2/2000#
    r1 = d + 2.5
    r2 = d - 2.5
    r3 = d * 2.5
    r4 = d / 2.5
    r5 = d < 2.5
    Debug.Print TypeName(r1) & " " & CDbl(r1) & ", " & TypeName(r2) & " " & CDbl(r2) & ", " & Shown(r3) & ", " & _
        Shown(r4) & ", " & Shown(r5)
    ' expect: Date 36529.5, Date 36524.5, Double 91317.5, Double 14610.8, Boolean False
    ' A Currency stays one, except through *.
    c = CCur(1.5)
    r1 = c + 2.5
    r2 = c - 2.5
    r3 = c * 2.5
    r4 = c < 2.5
    Debug.Print Shown(r1) & ", " & Shown(r2) & ", " & Shown(r3) & ", " & Shown(r4)
    ' expect: Currency 4, Currency -1, Double 3.75, Boolean True

    ' The limits of a Long: \ by -1 widens, as the division of Longs does.
    big = 2147483647
    least = -big - 1
    r1 = big + 1.5
    r2 = big * 2.0
    r3 = big \ 1.5
    r4 = least - 0.5
    Debug.Print Shown(r1) & ", " & Shown(r2) & ", " & Shown(r3) & ", " & Shown(r4)
    ' expect: Double 2147483648.5, Double 4294967294, Long 1073741823, Double -2147483648.5
    r1 = least \ -1.0
    r2 = least Mod -1.0
    r3 = least * -1.0
    Debug.Print Shown(r1) & ", " & Shown(r2) & ", " & Shown(r3)
    ' expect: Huge_ 2147483648, Long 0, Double 2147483648

    Failure 1, 1                            ' expect: 10061 Empty
    Failure 0, 1                            ' expect: 10060 Empty
    Failure 2.5, 1                          ' expect: 10061 Empty
    Failure 7, 2                            ' expect: 10061 Empty
    Failure 7, 3                            ' expect: 10061 Empty
    Failure 10, 4                           ' expect: 10062 Empty
    Failure 1E300, 4                        ' expect: 10062 Empty
    Failure s, 5                            ' expect: 10538 Empty
End Sub
