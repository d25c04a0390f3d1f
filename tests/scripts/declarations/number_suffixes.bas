'#Language "OVB-COM"
Sub Main
    Debug.Print TypeName(1) & " " & TypeName(1%) & " " & TypeName(1UL)    ' expect: Long Integer ULong
    Debug.Print TypeName(1D) & " " & TypeName(1D2) & " " & TypeName(1@)   ' expect: Decimal Double Currency
    Rem 12U is no number, but this is no code _
    Debug.Print "reached"                                                 ' expect: reached
End Sub
