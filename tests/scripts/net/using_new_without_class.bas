'#Language "OVB.NET"
' "As New" at the end of the line names no class to make.
Sub Main()
    Using resource As New
        Debug.Print("ran")
    End Using
End Sub
' error at 4: (10596) Type identifier is invalid.
