'#Language "OVB-COM"
' Word rules that compare text without regard to case, used by a module that compares it exactly.
Option Compare Text
Option Explicit
Public Sub SortWords(a() As String)
    Dim i As Long, j As Long, t As String
    For i = LBound(a) To UBound(a) - 1
        For j = i + 1 To UBound(a)
            If a(j) < a(i) Then
                t = a(i): a(i) = a(j): a(j) = t
            End If
        Next j
    Next i
End Sub
Public Function Kind(ByVal w As String) As String
    Select Case w
        Case "apple", "PEAR": Kind = "fruit"
        Case "a" To "m": Kind = "early"
        Case Else: Kind = "late"
    End Select
End Function
Public Function Eq(a As Variant, b As Variant) As Boolean
    Eq = (a = b)
End Function
