'#Language "OVB-COM"
'#Uses "published.cls"
' error at published.cls:13: (10635) Public Const, Declare, Type, array or fixed length strings not allowed.
Sub Main
    Dim p As New Published
End Sub
