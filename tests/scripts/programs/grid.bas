'#Language "OVB-COM"
' A grid class over a two-dimensional array of records: an indexed default property read and written, an event
' whose handler rewrites the value or cancels it, an enumeration and a constant of the class, ReDim Preserve of the
' last dimension, an error handler that retries with a smaller size, and grids swapped inside a Variant array.
'#Uses "grid_store.cls"
Option Explicit

Dim WithEvents sheet As GridStore
Dim refusals As Long

Private Sub sheet_CellChanging(ByVal r As Long, ByVal c As Long, ByRef newValue As Variant, ByRef cancel As Boolean)
    If VarType(newValue) = vbString Then
        If newValue Like "#*" Then
            newValue = Val(newValue)
        ElseIf newValue = "" Then
            cancel = True
            refusals = refusals + 1
        Else
            newValue = UCase$(newValue)
        End If
    End If
End Sub

Function Retrying(ByVal side As Long) As String
    Dim tries As Integer
    On Error GoTo tooBig
again:
    sheet.Size side, side
    Retrying = "sized " & side & " after " & tries
    Exit Function
tooBig:
    tries = tries + 1
    side = side \ 2
    Resume again
End Function

Sub Main
    Set sheet = New GridStore
    sheet.Size 2, 3
    sheet(1, 1) = 10
    sheet(1, 2) = "12.5 kg"
    sheet(1, 3) = "note"
    sheet(2, 1) = ""
    sheet(2, 2) = 1.5
    sheet(2, 2) = sheet(2, 2) * 2
    Debug.Print sheet(1, 1); sheet(1, 2); " "; sheet(1, 3); " "; IsEmpty(sheet(2, 1)); sheet(2, 2)
    Debug.Print sheet.SumRow(1); sheet.SumRow(2); " "; refusals; sheet.Kind(1, 3) = ckText; sheet.Kind(2, 1); sheet.Edits(2, 2)
    sheet.Size 2, 5
    sheet(2, 5) = 4
    Debug.Print sheet.Bounds; " "; sheet(1, 3); sheet.SumRow(2)
    Debug.Print Retrying(200)

    Set sheet.Owner = sheet
    Debug.Print sheet.Owner Is sheet; " "; TypeName(sheet.Owner)
    Set sheet.Owner = Nothing

    Dim pile() As Variant, i As Long
    For i = 1 To 3
        ReDim Preserve pile(1 To i)
        Set pile(i) = New GridStore
        pile(i).Size i, i
        pile(i)(i, i) = i * 100
    Next
    Dim t As Variant
    Set t = pile(1): Set pile(1) = pile(3): Set pile(3) = t
    Debug.Print pile(1).Bounds; " "; pile(1)(3, 3); " "; pile(3)(1, 1); " "; IsObject(pile(2))
    Debug.Print ckText + ckNumber; " "; TypeName(sheet.Kind(1, 1))
End Sub
' expect:  10 12.5 NOTE True 3
' expect:  22.5 3  1True 0 2
' expect: 1..2 x 1..5 NOTE 7
' expect: sized 50 after 2
' expect: True GridStore
' expect: 1..3 x 1..3  300  100 True
' expect:  3 Long
