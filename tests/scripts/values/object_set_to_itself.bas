'#Language "OVB-COM"
'#Uses "noisy.cls"
' An object set into the one place that holds it stays alive.
Type Holder
    o As Object
End Type
Dim kept As Noisy
Sub Main
    Dim o As Noisy, v, a(1) As Object, h As Holder, plain As Object
    Set o = New Noisy: o.Tag = "typed"
    Set o = o
    Set v = New Noisy: v.Tag = "variant"
    Set v = v
    Set a(0) = New Noisy: a(0).Tag = "element"
    Set a(0) = a(0)
    Set h.o = New Noisy: h.o.Tag = "field"
    Set h.o = h.o
    Set kept = New Noisy: kept.Tag = "module"
    Set kept = kept
    Set plain = New Noisy: plain.Tag = "object"
    Set plain = plain
    Debug.Print o.Tag & " " & v.Tag & " " & a(0).Tag & " " & h.o.Tag & " " & kept.Tag & " " & plain.Tag
    ' expect: typed variant element field module object
    Set o = Nothing                 ' expect: gone typed
    Set v = Nothing                 ' expect: gone variant
    Set a(0) = Nothing              ' expect: gone element
    Set h.o = Nothing               ' expect: gone field
    Set plain = Nothing             ' expect: gone object
    Debug.Print "end"               ' expect: end
End Sub
' expect: gone module
