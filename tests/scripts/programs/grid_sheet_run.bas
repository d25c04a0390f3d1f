'#Language "OVB-COM"
' A class that keeps a two-dimensional array: an indexed Property Let that grows the last dimension with Preserve and
' raises an event with the old value, a Property Get and Let of the whole Double() array (copies both ways), a
' Function that returns a Variant holding an array, and an array of objects walked with For Each and then erased,
' each object ending as its last reference goes.
'#Uses "grid_sheet.cls"
Option Explicit
Dim WithEvents g As GridSheet
Dim log_ As String

Sub g_Changed(ByVal r As Long, ByVal c As Long, ByVal old As Double)
    log_ = log_ & r & "," & c & ":" & old & " "
End Sub

Sub Main
    Set g = New GridSheet
    g.Tag = "main"
    g.Cell(1, 1) = 1.5
    g.Cell(2, 2) = 2
    g.Cell(1, 1) = 3
    g.Cell(2, 4) = 7
    Debug.Print Trim(log_); " "; g.Rows; g.Cols
    Dim s As Variant
    s = g.RowSums()
    Debug.Print s(1); s(2); TypeName(s)
    Dim d() As Double
    d = g.Data
    d(1, 1) = -1
    Debug.Print g.Cell(1, 1); d(1, 1)
    ReDim d(1 To 3, 1 To 1)
    d(3, 1) = 9
    g.Data = d
    Debug.Print g.Rows; g.Cols; g.Cell(3, 1)
    Dim many(1 To 3) As GridSheet, i As Long
    For i = 1 To 3
        Set many(i) = New GridSheet
        many(i).Tag = "g" & i
    Next
    Dim x As Variant
    For Each x In many
        Debug.Print x.Tag;
    Next
    Debug.Print
    Set x = Nothing
    Erase many
    Debug.Print "erased"
    Set g = Nothing
    Debug.Print "end"
End Sub

' expect: 1,1:0 2,2:0 1,1:1.5 2,4:0  2 4
' expect:  3 9Double()
' expect:  3-1
' expect:  3 1 9
' expect: g1g2g3
' expect: bye g1
' expect: bye g2
' expect: bye g3
' expect: erased
' expect: bye main
' expect: end
