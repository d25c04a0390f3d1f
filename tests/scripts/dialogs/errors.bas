'#Language "OVB-COM"
Dim refusing As Boolean

Sub Main
    On Error Resume Next
    DlgEnd 1
    Debug.Print CStr(Err.Number)
    ' expect: 10033
    Dim items
    items = Array("one")
    Begin Dialog UserDialog 200, 100, .Handler
        TextBox 10, 10, 90, 18, .Entry
        ListBox 10, 30, 90, 40, items(), .List
        OptionGroup .Choice
            OptionButton 110, 10, 80, 14, "A"
            OptionButton 110, 30, 80, 14, "B"
        Picture 110, 50, 20, 20, "absent.bmp", 0, .Logo
        OKButton 110, 75, 80, 20
    End Dialog
    Dim d As UserDialog
    d.Entry = "kept"
    Dialog d
    Debug.Print Err.Number & " " & d.Entry

    refusing = True
    Debug.Print CStr(Dialog(d))

    d.Choice = 2
    Dialog d
    Debug.Print CStr(Err.Number)

    Begin Dialog UserDialog 200, 100
        OKButton 110, 75, 80, 20
    End Dialog
    Dialog d
    Debug.Print CStr(Err.Number)
End Sub

Function Attempt(which As Integer) As Long
    Dim grid() As String
    ReDim grid(1, 1)
    On Error Resume Next
    Select Case which
    Case 1: DlgText "Unheard", "x"
    Case 2: DlgText 7, "x"
    Case 3: DlgVisible -1, True
    Case 4: DlgText "Entry"
    Case 5: DlgValue "Entry", 1
    Case 6: DlgText "Choice", "x"
    Case 7: DlgValue "Choice", 2
    Case 8: DlgSetPicture "Logo", "absent.bmp", 16
    Case 9: DlgSetPicture "Entry", "absent.bmp", 0
    Case 10: DlgListBoxArray "List", grid
    Case 11: DlgListBoxArray "List"
    Case 12: DlgEnable -1
    End Select
    Attempt = Err.Number
End Function

Function Handler(item$, action%, value%) As Boolean
    If action <> 1 Then Exit Function
    If refusing Then
        Handler = True
        Exit Function
    End If
    Dim i As Integer, numbers As String
    For i = 1 To 12
        numbers = numbers & " " & Attempt(i)
    Next
    Debug.Print Trim(numbers)
    DlgText "Entry", "dropped"
    DlgEnd 0
End Function
' expect: 10528 10032 10032 10620 10080 10080 10620 10620 10080 10080 10620 10620
' expect: 10031 kept
' expect: 0
' expect: 10620
' expect: 10030
