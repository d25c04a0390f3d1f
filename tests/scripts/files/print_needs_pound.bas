'#Language "OVB-COM"
Sub Main
    Print 1, "a" ' error: (10547) Expecting '#'.
End Sub
