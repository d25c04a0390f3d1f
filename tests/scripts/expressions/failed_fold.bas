'#Language "OVB-COM"
' A constant expression that cannot be computed is not folded; it fails when it runs, like any other.
Sub Main
    Debug.Print "compiled"
    On Error Resume Next
    x = 1 / 0
    Debug.Print Err.Number; IsEmpty(x)
    On Error GoTo 0
    x = 1 \ 0       ' error: (10061) Divide by zero.
End Sub
' expect: compiled
' expect:  10061True
