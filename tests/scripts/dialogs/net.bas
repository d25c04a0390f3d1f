'#Language "OVB.NET"
Sub Main
    Dim names() As String = {"a", "b", "c"}
    Begin Dialog UserDialog 200, 100, .Handler
        TextBox 10, 10, 90, 18, .Entry
        MultiListBox 10, 30, 90, 40, names(), .Several
        ListBox 110, 30, 80, 40, names(), .One
        OKButton 110, 75, 80, 20
    End Dialog
    Dim d As UserDialog
    Dialog d
    Debug.Print d.Entry & " " & CStr(d.One) & " " & CStr(UBound(d.Several))
End Sub

Function Handler(ByVal item As String, ByVal action As Integer, ByVal value As Long) As Boolean
    If action <> 1 Then Exit Function
    DlgText "Entry", DlgText("One")
    DlgValue "One", 2
    DlgEnd -1
End Function
' expect: a 2 -1
