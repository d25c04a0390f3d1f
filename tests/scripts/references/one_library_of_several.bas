'#Reference {3F4DACA7-160D-11D2-A8E9-00104B365C9F}#5.5#0#vbscript.dll\3#Regular Expressions 5.5
' This is the third library in its file, which the registry does not always say.
Sub Main
    Dim re As New RegExp, found As Match
    re.Pattern = "(\w+)@(\w+)"
    re.Global = True
    For Each found In re.Execute("a@b cc@dd")
        Debug.Print found.FirstIndex & found.SubMatches(1)
    Next
End Sub
' expect: 0b
' expect: 4dd
