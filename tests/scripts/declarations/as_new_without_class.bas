'#Language "OVB-COM"
' "As New" at the end of the line names no class to make.
Sub Main
    Dim made As New
    Debug.Print "ran"
End Sub
' error at 4: (10092) ActiveX Automation: server cannot create object.
