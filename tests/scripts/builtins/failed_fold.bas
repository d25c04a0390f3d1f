'#Language "OVB-COM"
Sub Main
    If False Then Debug.Print Mid("abc", 0) ' error: (10619)
End Sub
