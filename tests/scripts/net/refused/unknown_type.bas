'#Language "OVB.NET"
Sub Main
    Dim l As New System.Collections.ArrayList ' error: (10596) Type identifier is invalid.
End Sub
