'#Reference {420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#scrrun.dll#Microsoft Scripting Runtime
'#Reference {3F4DACA7-160D-11D2-A8E9-00104B365C9F}#5.5#0#vbscript.dll\3#Regular Expressions 5.5
' Both libraries serve the module, and its lines are counted from the top all the same.
Sub Main
    Dim table As New Dictionary, re As New RegExp
    re.Pattern = "\d+"
    table.Add "digits", re.Execute("ab 123 c").Item(0).Value
    Debug.Print table("digits") ' expect: 123
    Error 10062                 ' error: (10062)
End Sub
