'#Language "OVB-COM"
' Variants widen, read text as numbers, and report floating-point faults.
Sub Show(v)
    Debug.Print TypeName(v) & " " & v
End Sub

Function V(x)
    V = x
End Function

Sub Failure
    Debug.Print CStr(Err.Number)
    Err.Clear
End Sub

Sub Main
    Dim e, r
    Show V(CInt(32767)) + V(CInt(1))        ' expect: Long 32768
    Show V(2147483647) + 1                  ' expect: Huge_ 2147483648
    Show -V(CInt(-32768))                   ' expect: Long 32768
    Show e + e                              ' expect: Integer 0
    Show e + V("a")                         ' expect: String a
    Show V("1") + V("2")                    ' expect: String 12
    Show V(1) + "2"                         ' expect: Long 3
    Show V("5") * V("3")                    ' expect: Long 15
    Show V(CDec(2)) / 3                     ' expect: Decimal 0.6666666666666666666666666667
    Show V(CDec(1)) / (V(CDec(2)) / 3)      ' expect: Decimal 1.4999999999999999999999999999
    Show V(CCur(0.0003)) * CCur(0.5)        ' expect: Currency 0.0002

    On Error Resume Next
    r = V("a") + 2
    Failure                ' expect: 10538
    r = V("") * 2
    Failure                 ' expect: 10538
    r = V(1) / V(0)
    Failure               ' expect: 10061
    r = V(0) / V(0)
    Failure               ' expect: 10060
    r = Sqr(V(-1))
    Failure                ' expect: 10060
    r = Log(V(0))
    Failure                 ' expect: 10060
    r = V(1E308) * 10
    Failure             ' expect: 10062
    r = V(CDec("79228162514264337593543950335")) + CDec(0.5)
    Failure             ' expect: 10062
    r = e Is Nothing
    Failure              ' expect: 10090
End Sub
