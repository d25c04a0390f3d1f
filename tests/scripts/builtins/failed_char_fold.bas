'#Language "OVB.NET"
' A Char routine that fails on constant arguments fails when its line runs.
Sub Main
    If False Then Debug.Print(GetChar("abc", 4))
    Debug.Print(GetChar("abc", 3))
    Debug.Print(GetChar("abc", 4)) ' error: (10619)
End Sub
' expect: c
