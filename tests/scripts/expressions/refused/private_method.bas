'#Language "OVB-COM"
'#Uses "../link.cls"
Sub Main
    Dim a As New Link
    a.Secret        ' error: (10558) Private or Friend Property is not accessible.
End Sub
