'#Reference {}C:\windows\system32\vbscript.dll\3
Sub Main
    Dim re As New RegExp
    re.Pattern = "b+"
    re.Global = True
    Debug.Print re.Replace("abbcb", "-")
End Sub
' expect: a-c-
