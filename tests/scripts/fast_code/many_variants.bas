'#Language "OVB-COM"
' A procedure with more Variants than the end of a light frame checks, and a String, which its frame must release.
Function Many(ByVal n As Long) As Long
    Dim s As String, a, b, c, d, e, f, g, h, i, j, k, l
    a = n: b = a: c = b: d = c: e = d: f = e: g = f: h = g: i = h: j = i: k = j: l = k
    s = CStr(l)
    Many = Len(s) + l
End Function

Sub Main
    Dim n As Long, total As Long
    For n = 1 To 3
        total = total + Many(n * 10)
    Next
    Debug.Print CStr(total)                              ' expect: 66
End Sub
