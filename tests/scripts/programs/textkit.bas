'#Language "OVB-COM"
'#Uses "journal.bas"
' String helpers; this module compares text without regard to case.
Option Compare Text
Public Type Field
    Name As String
    Value As String
End Type

Public Function SplitFields(ByVal line As String) As Field()
    Dim parts() As String, i As Long, f() As Field, p As Long
    parts = Split(line, ";")
    ReDim f(0 To UBound(parts))
    For i = 0 To UBound(parts)
        p = InStr(parts(i), "=")
        If p = 0 Then
            f(i).Name = Trim$(parts(i))
        Else
            f(i).Name = Trim$(Left$(parts(i), p - 1))
            f(i).Value = Trim$(Mid$(parts(i), p + 1))
        End If
    Next i
    Note lvDebug, "split " & (UBound(parts) + 1) & " fields"
    SplitFields = f
End Function

Public Function SameText(ByVal a As String, ByVal b As String) As Boolean
    SameText = (a = b)
End Function

Public Function Compare(ByVal a As String, ByVal b As String) As Integer
    Compare = StrComp(a, b)
End Function

Public Function Pad(ByVal s As String, ByVal n As Integer) As String
    If Len(s) >= n Then
        Pad = Left$(s, n)
    Else
        Pad = s & Space$(n - Len(s))
    End If
End Function

Public Function Describe() As String
    Describe = "textkit"
End Function

Public Function Matches(ByVal s As String, ByVal pattern As String) As Boolean
    Matches = s Like pattern
End Function
