'#Language "OVB-COM"
Sub Main
    Debug.Print CStr(Len(vbCrLf))   ' expect: 2
    Debug.Print CStr(vbYes)         ' expect: 6
    Debug.Print CStr(vbObjectError) ' expect: -2147221504
End Sub
