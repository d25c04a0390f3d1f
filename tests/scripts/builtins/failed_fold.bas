'#Language "OVB-COM"
' A routine that fails on constant arguments fails when its line runs, not when the module is compiled.
Sub Main
    If False Then Debug.Print Mid("abc", 0)
    Debug.Print "compiled"
    Debug.Print Mid("abc", 0) ' error: (10619)
End Sub
' expect: compiled
