'#Language "OVB-COM"
Option Compare Text

Sub Main
    Dim v
    v = "abc"
    Debug.Print CStr(v = "ABC")         ' expect: True
    Debug.Print CStr(v < "B")           ' expect: True
    Debug.Print CStr(v Like "[A-Z]B*")  ' expect: True
End Sub
