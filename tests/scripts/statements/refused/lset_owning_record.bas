'#Language "OVB-COM"
Type Named
    Label As String
End Type
Sub Main
    Dim a As Named, b As Named
    LSet a = b ' error: (10572)
End Sub
