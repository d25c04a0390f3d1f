'#Language "OVB.NET"
Sub Main
    Dim d As Date = New DateTime(year:=2024, 2, 2) ' error: (10628)
End Sub
