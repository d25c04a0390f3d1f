'#Language "OVB-COM"
' Assignment rounds half to even, checks the range, and leaves the target alone when it fails.
Sub Main
    Dim i As Integer, n As Long, b As Byte, u As ULong, h As Huge_, d As Double, c As Currency, v
    d = 2.5: i = d: Debug.Print CStr(i)                 ' expect: 2
    d = 3.5: i = d: Debug.Print CStr(i)                 ' expect: 4
    b = True: Debug.Print CStr(b)                       ' expect: 255
    h = True: Debug.Print CStr(h)                       ' expect: -1
    c = -2: h = c: Debug.Print CStr(h)                  ' expect: -2
    n = 10: n *= 1.5: Debug.Print CStr(n)               ' expect: 20

    On Error Resume Next
    n = 2147483647: n += 1
    Debug.Print CStr(Err.Number) & " " & n: Err.Clear   ' expect: 10062 2147483647
    b = 7: n = 300: b = n
    Debug.Print CStr(Err.Number) & " " & b: Err.Clear   ' expect: 10062 7
    u = 8: n = -1: u = n
    Debug.Print CStr(Err.Number) & " " & u: Err.Clear   ' expect: 10062 8
    i = 9: v = "nine": i = v
    Debug.Print CStr(Err.Number) & " " & i: Err.Clear   ' expect: 10080 9

    Dim noon As Date
    noon = #1/1/2000#: noon += 1.5
    Debug.Print CStr(CDbl(noon) * 2)                     ' expect: 73055
    noon += 3000000
    Debug.Print CStr(Err.Number) & " " & CDbl(noon) * 2  ' expect: 10062 73055
End Sub
