'#Language "OVB-COM"
' Arithmetic and comparison on every pair of Empty, Boolean, Integer, Long and Double Variants: the type in which a
' pair works, Integers that overflow into Longs and Longs into 64-bit integers, and the errors.
Function Shown(v) As String
    Shown = TypeName(v) & " " & v
End Function

Sub Row(ByVal a, ByVal b)
    Dim sum, difference, product, both, less, order
    sum = a + b
    difference = a - b
    product = a * b
    both = a And b
    less = a < b
    If a < b Then order = "<" Else order = ">="
    Debug.Print Shown(sum) & ", " & Shown(difference) & ", " & Shown(product) & ", " & Shown(both) & ", " & _
        Shown(less) & " " & order
End Sub

Sub Division(ByVal a, ByVal b)
    Dim quotient, whole, remainder
    quotient = a / b
    whole = a \ b
    remainder = a Mod b
    Debug.Print Shown(quotient) & ", " & Shown(whole) & ", " & Shown(remainder)
End Sub

Sub Failure(ByVal a, ByVal b)
    Dim r
    On Error Resume Next
    r = a \ b
    Debug.Print CStr(Err.Number) & " " & TypeName(r)
End Sub

Sub Main
    Dim kinds(4), i As Integer, j As Integer, e, r
    kinds(1) = True
    kinds(2) = CInt(7)
    kinds(3) = CLng(100000)
    kinds(4) = 2.5
    For i = 0 To 4
        For j = 0 To 4
            Row kinds(i), kinds(j)
        Next
    Next
    ' expect: Integer 0, Integer 0, Integer 0, Integer 0, Boolean False >=
    ' expect: Integer -1, Integer 1, Integer 0, Integer 0, Boolean False >=
    ' expect: Integer 7, Integer -7, Integer 0, Integer 0, Boolean True <
    ' expect: Long 100000, Long -100000, Long 0, Long 0, Boolean True <
    ' expect: Double 2.5, Double -2.5, Double 0, Long 0, Boolean True <
    ' expect: Integer -1, Integer -1, Integer 0, Integer 0, Boolean True <
    ' expect: Integer -2, Integer 0, Integer 1, Boolean True, Boolean False >=
    ' expect: Integer 6, Integer -8, Integer -7, Integer 7, Boolean True <
    ' expect: Long 99999, Long -100001, Long -100000, Long 100000, Boolean True <
    ' expect: Double 1.5, Double -3.5, Double -2.5, Long 2, Boolean True <
    ' expect: Integer 7, Integer 7, Integer 0, Integer 0, Boolean False >=
    ' expect: Integer 6, Integer 8, Integer -7, Integer 7, Boolean False >=
    ' expect: Integer 14, Integer 0, Integer 49, Integer 7, Boolean False >=
    ' expect: Long 100007, Long -99993, Long 700000, Long 0, Boolean True <
    ' expect: Double 9.5, Double 4.5, Double 17.5, Long 2, Boolean False >=
    ' expect: Long 100000, Long 100000, Long 0, Long 0, Boolean False >=
    ' expect: Long 99999, Long 100001, Long -100000, Long 100000, Boolean False >=
    ' expect: Long 100007, Long 99993, Long 700000, Long 0, Boolean False >=
    ' expect: Long 200000, Long 0, Huge_ 10000000000, Long 100000, Boolean False >=
    ' expect: Double 100002.5, Double 99997.5, Double 250000, Long 0, Boolean False >=
    ' expect: Double 2.5, Double 2.5, Double 0, Long 0, Boolean False >=
    ' expect: Double 1.5, Double 3.5, Double -2.5, Long 2, Boolean False >=
    ' expect: Double 9.5, Double -4.5, Double 17.5, Long 2, Boolean True <
    ' expect: Double 100002.5, Double -99997.5, Double 250000, Long 0, Boolean True <
    ' expect: Double 5, Double 0, Double 6.25, Long 2, Boolean False >=

    Division CInt(7), CInt(2)               ' expect: Double 3.5, Integer 3, Integer 1
    Division CLng(100001), CInt(2)          ' expect: Double 50000.5, Long 50000, Long 1
    Division CInt(-7), CLng(2)              ' expect: Double -3.5, Long -3, Long -1
    Division 2.5, CInt(2)                   ' expect: Double 1.25, Long 1, Long 0
    Division CInt(9), 2.5                   ' expect: Double 3.6, Long 4, Long 1
    Division True, CInt(2)                  ' expect: Double -0.5, Integer 0, Integer -1
    Division e, 2.5                         ' expect: Double 0, Long 0, Long 0
    Division CInt(-32768), CInt(-1)         ' expect: Double 32768, Long 32768, Integer 0

    ' Overflow widens Integers to Longs, and Longs to 64-bit integers.
    r = kinds(2) * CInt(5000)
    Debug.Print Shown(r)                    ' expect: Long 35000
    r = CInt(32767)
    r = r + CInt(1)
    Debug.Print Shown(r)                    ' expect: Long 32768
    r = CInt(-32768)
    r = r * kinds(1)
    Debug.Print Shown(r)                    ' expect: Long 32768
    r = e - CInt(-32768)
    Debug.Print Shown(r)                    ' expect: Long 32768
    r = kinds(1) - CInt(32767)
    Debug.Print Shown(r)                    ' expect: Integer -32768
    r = CLng(2147483647)
    r = r + kinds(2)
    Debug.Print Shown(r)                    ' expect: Huge_ 2147483654
    r = 7 ^ kinds(2)
    Debug.Print Shown(r)                    ' expect: Double 823543

    ' Null, texts and errors keep the general rule.
    r = Null
    Debug.Print Shown(r + kinds(2))         ' expect: Null 
    Debug.Print Shown(r < kinds(2))         ' expect: Null 
    r = "1"
    Debug.Print Shown(r + kinds(2))         ' expect: Long 8
    Debug.Print Shown(r < kinds(2))         ' expect: Boolean True
    r = "abc"
    Debug.Print Shown(r > kinds(2))         ' expect: Boolean True
    Failure kinds(2), e                     ' expect: 10061 Empty
    Failure kinds(3), False                 ' expect: 10061 Empty
    Failure 2.5, e                          ' expect: 10061 Empty
End Sub
