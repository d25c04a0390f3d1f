'#Language "OVB-COM"
Type Large
    padding(1000) As Long
    text As String
End Type
Type Small
    n As Long
End Type
Dim held

Sub Label(item As Large, ByVal replaceFirst As Boolean)
    Dim other As Small
    If replaceFirst Then held = other
    item.text = "labelled"      ' error: (10080)
End Sub

Sub Main
    Dim item As Large
    held = item
    Label held, False
    Debug.Print held.text       ' expect: labelled
    Label held, True
End Sub
