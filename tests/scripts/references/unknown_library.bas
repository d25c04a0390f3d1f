'#Reference {420B2830-E718-11CF-893D-00A0C9050000}#1.0#0#C:\windows\system32\scrrun.dll#The path is never used
Sub Main
End Sub
' error at *: (10642)
