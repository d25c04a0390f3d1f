'#Language "OVB-COM"
'#Uses "marker.cls"
' With on a Variant holds its object until End With, whatever becomes of the Variant meanwhile.
Function Named(ByVal label As String) As Marker
    Set Named = New Marker
    Named.Label = label
End Function

Sub Replace(ByRef v As Variant)
    With v
        Set v = Named("inner new")
        .Label = .Label & "!"
        Debug.Print .Label & " " & v.Label
    End With
End Sub

Sub Main
    Dim v As Variant
    Set v = Named("a")
    With v
        .Label = "a1"
        Debug.Print v.Label                     ' expect: a1
        Set v = Named("b")
        Debug.Print .Label & " " & v.Label      ' expect: a1 b
        v = 5                                   ' expect: end of b
        Debug.Print .Label & " " & v            ' expect: a1 5
    End With                                    ' expect: end of a1
    Set v = Named("c")
    Replace v                                   ' expect: c! inner new
    ' expect: end of c!
    Debug.Print v.Label                         ' expect: inner new
End Sub
' expect: end of inner new
