'#Language "OVB-COM"
' A constant expression or a call of a built-in routine with constant arguments that cannot be computed is not
' folded; it fails when it runs, like any other, and its error can be trapped.
Sub Main
    Debug.Print "compiled"
    On Error Resume Next
    x = 1 / 0
    Debug.Print Err.Number; IsEmpty(x)
    Err.Clear
    x = -CInt(40000)
    Debug.Print Err.Number; IsEmpty(x)
    Err.Clear
    x = TimeSerial(24, 0, 0)
    Debug.Print Err.Number; IsEmpty(x)
    Err.Clear
    x = Mid("abc", 0, 1) & "d"
    Debug.Print Err.Number; IsEmpty(x)
    Debug.Print Sqr(16) + Len(Left$("abc", 2)); UCase("ok")
    On Error GoTo 0
    x = 1 \ 0       ' error: (10061) Divide by zero.
End Sub
' expect: compiled
' expect:  10061True
' expect:  10062True
' expect:  10620True
' expect:  10619True
' expect:  6OK
