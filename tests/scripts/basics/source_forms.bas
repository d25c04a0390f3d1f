'#Language "OVB-COM"
' How the source text is cut into words, names, literals and lines.
Sub Main
    a&=1
    Debug.Print TypeName(a&) & " " & CStr(a)        ' expect: Long 1
    t = "x"
    t &= "y"
    Debug.Print t                                   ' expect: xy
    Dim [Dim] As Integer, [a]]b]
    [Dim] = 3
    [a]]b] = 7
    Debug.Print TypeName([Dim]) & CStr([Dim] + [a]]b]) ' expect: Integer10
    Debug.Print "ab""c" & CStr(Len("ab""c"))        ' expect: ab"c4
    d = #1/2/2003#
    Debug.Print TypeName(d) & CStr(Month(d)) & CStr(Day(d)) ' expect: Date12
    Debug.Print CStr(.5 + 1.5E+3) & TypeName(.5)    ' expect: 1500.5Double
    Debug.Print CStr(1 + _
      2)                                            ' expect: 3
    n = 6 : rem in small letters
    Debug.Print CStr(n)                             ' expect: 6
End Sub
