'#Language "OVB.NET"
' Assignment shares a box, so changing one variable in place must not reach the other.
Sub Main
    Dim a As Object, b As Object
    a = 1
    b = a
    b += 1
    Debug.Print CStr(a) & " " & CStr(b) ' expect: 1 2
End Sub
