'#Language "OVB-COM"
'#Uses "word_rules.bas"
' Sorting, Select Case and Variant comparison in a module with Option Compare Text, called from one without.
Option Explicit
Sub Main
    Dim w() As String
    w = Split("pear Apple banana Cherry apple", " ")
    SortWords w
    Debug.Print Join(w, ",")
    Debug.Print Kind("APPLE"); " "; Kind("Kiwi"); " "; Kind("zebra"); " "; Kind("pear")
    Debug.Print Eq("X", "x"); "X" = "x"; Eq(1, "1")
    Dim v As Variant
    v = "b"
    Select Case v
        Case "B": Debug.Print "upper"
        Case "b": Debug.Print "lower"
    End Select
End Sub
' expect: Apple,apple,banana,Cherry,pear
' expect: fruit early late fruit
' expect: TrueFalseTrue
' expect: lower
