'#Language "OVB-COM"
Sub Main
    Debug.Print TypeName(2147483647) & " " & TypeName(2147483648)   ' expect: Long Huge_
    Debug.Print TypeName(32767%) & " " & TypeName(1.0)              ' expect: Integer Double
    Debug.Print CStr(&HFFFF) & " " & CStr(&H10000)                  ' expect: -1 65536
    Debug.Print CStr(9223372036854775807)                           ' expect: 9223372036854775807
    Debug.Print CStr(CDbl(#2/1/1900#))                              ' expect: 33
    Debug.Print CStr(Win64) & " " & CStr(Win32)                     ' expect: True False
End Sub
