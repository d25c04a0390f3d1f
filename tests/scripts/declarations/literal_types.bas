'#Language "OVB-COM"
' The form of a number decides its type. A "D" with digits behind it is an exponent, not a suffix.
Sub Main
    Debug.Print TypeName(1) & " " & TypeName(2147483648) & " " & TypeName(1%)   ' expect: Long Huge_ Integer
    Debug.Print TypeName(1D) & " " & TypeName(1D2) & " " & TypeName(1UL)        ' expect: Decimal Double ULong
    Debug.Print CStr(1D5) & " " & CStr(&HFFFF) & " " & CStr(&HFFFF&)            ' expect: 100000 -1 65535
    Debug.Print CStr(1.7976931348623157E308 > 1E308) & CStr(4.9E-324 > 0)       ' expect: TrueTrue
End Sub
