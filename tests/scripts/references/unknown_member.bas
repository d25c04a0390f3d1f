'#Reference {420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#scrrun.dll#Microsoft Scripting Runtime
Sub Main
    Dim fso As New FileSystemObject
    fso.Nope ' error: (10550)
End Sub
