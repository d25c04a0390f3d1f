'#Language "OVB-COM"
' A constant operation that fails is not folded: the module compiles, and the error comes when the line runs.
Sub Main
    Debug.Print "runs"
    x = 1 \ 0       ' error: (10061) Divide by zero.
End Sub
' expect: runs
