'#Language "OVB-COM"
Sub Main
    Debug.Print "never"
    x = 1 \ 0       ' error: (10061) Divide by zero.
End Sub
