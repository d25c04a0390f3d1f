Dim early
'#Language "OVB.NET"        ' error: (10564) Invalid instruction. 'Move the '#language line to the top of the file.'
Sub Main
End Sub
