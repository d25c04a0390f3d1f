'#Language "OVB.NET"
Sub Main
    If False Then Debug.Print(GetChar("abc", 4)) ' error: (10619)
End Sub
