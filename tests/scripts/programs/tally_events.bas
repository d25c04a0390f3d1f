'#Language "OVB-COM"
' A class that collects mixed Variant amounts: an event that can cancel, a default Item property, a Property Get
' returning an array that is indexed at once, the object held in a Variant and called late, and Terminate order.
'#Uses "tally.cls"
Dim WithEvents t As Tally
Private Sub t_BeforeAdd(ByVal amount As Variant, cancel As Boolean)
    If IsEmpty(amount) Then cancel = True: Debug.Print "skip empty"
End Sub
Sub Main
    Set t = New Tally
    t.Name = "first"
    t.Add 1
    t.Add 2.5
    t.Add Empty
    t.Add Null
    t.Add "4"
    t.Add CCur(0.25)
    Debug.Print t.Count; t.Total; TypeName(t.Total); t(1); t.Item(4); UBound(t.Items); t.Items(4)
    Dim v As Variant
    Set v = t
    Debug.Print TypeName(v); IsObject(v); v.Count; v(0); v.Self.Name; TypeName(v.Items)
    Dim o As Object
    Set o = t.Self
    Debug.Print o Is t; o.Name
    Set o = Nothing
    Set v = Nothing
    Dim u As New Tally
    u.Name = "second"
    Debug.Print u.Count; UBound(u.Items)
    Set u = Nothing
    Set t = Nothing
    Debug.Print "done"
End Sub
' expect: skip empty
' expect:  5 7.75Currency 2.5 0.25 4 0.25
' expect: TallyTrue 5 1firstVariant()
' expect: Truefirst
' expect:  0-1
' expect: bye second
' expect: bye first
' expect: done
