'#Language "OVB-COM"
' Values travel from the variable to the controls, through the Dlg functions, and back.
Dim names(2) As String

Sub Main
    names(0) = "b": names(2) = "a"
    Begin Dialog UserDialog 400, 200, "Values", .Handler ' a comment
        CheckBox 10, 10, 90, 14, "Check", .Check, 1

        Rem between the items
        TextBox 10, 30, 90, 18, .Entry$
        ListBox 10, 50, 90, 40, names(), .Sorted, 2
        MultiListBox 110, 50, 90, 40, names(), .Several, 2
        DropListBox 210, 10, 90, 60, names(), .Drop
        DropListBox 210, 40, 90, 60, names(), .Typed, 1
        OptionGroup .Size
            OptionButton 10, 100, 90, 14, "Small"
            OptionButton 10, 120, _
                90, 14, "Large"
        PushButton 300, 170, 90, 20, "&Save As... now"
    End Dialog
    Dim d As UserDialog
    d.Check = 2: d.Entry = "before": d.Sorted = 2: d.Several = Array(0): d.Typed = "free": d.Size = 1
    Debug.Print CStr(Dialog(d))
    Debug.Print d.Check & " " & d.Entry & " " & d.Sorted & " " & d.Drop & " " & d.Typed & " " & d.Size
    Debug.Print TypeName(d.Several) & " " & d.Several(0) & " " & d.Several(1)
End Sub

Function Handler(item As String, action As Integer, value As Long) As Boolean
    If action <> 5 Then Exit Function
    Debug.Print DlgValue("Check") & " " & DlgText("entry") & " " & DlgText("Sorted") & " " & DlgValue("Several")(0)
    Debug.Print DlgText("Drop") & " " & DlgText("Typed") & " " & DlgValue("Typed") & " " & DlgValue("Size")
    Debug.Print DlgCount() & " " & DlgName(9) & " " & DlgNumber("Large") & " " & DlgControlId("SaveAs")
    Debug.Print DlgType("Drop") & " " & DlgType("Typed") & " " & DlgType(7) & " " & DlgText(-1)

    DlgEnable "Size"
    DlgVisible "Entry", False
    Debug.Print DlgEnable("Large") & " " & DlgEnable("Check") & " " & DlgVisible("Entry") & " " & DlgVisible("Size")

    Dim others(5 To 7) As String
    others(5) = "x": others(7) = "z"
    Debug.Print CStr(DlgListBoxArray("Drop", others))
    DlgText "Drop", "z"
    DlgValue "Check", 1
    DlgText "Entry", "after"
    DlgText "Sorted", "absent"
    DlgValue "Several", Array(0, 2, 9)
    DlgValue "Typed", 2
    DlgValue "Size", -1
    DlgEnd 5
End Function
' expect: 2 before a 0
' expect: b free -1 1
' expect: 10 SaveAs 8 1009
' expect: DropListBox ComboBox OptionButton Values
' expect: False True False True
' expect: 2
' expect: 5
' expect: 1 after -1 7 a -1
' expect: Integer() 2 0
