'#Language "OVB-COM"
Option Explicit
Public Type Point3
    X As Double
    Y As Double
    Z As Double
End Type

Public Counter As Long

Public Sub Bump(n As Long)
    n = n + 1
    Counter = Counter + 1
End Sub

Public Function Norm(p As Point3) As Double
    Norm = Sqr(p.X * p.X + p.Y * p.Y + p.Z * p.Z)
End Function

Public Function Scale3(p As Point3, ByVal f As Double) As Point3
    Dim r As Point3
    r.X = p.X * f: r.Y = p.Y * f: r.Z = p.Z * f
    Scale3 = r
End Function

Public Function Describe(v As Variant) As String
    Select Case VarType(v)
        Case vbEmpty: Describe = "Empty"
        Case vbNull: Describe = "Null"
        Case vbString: Describe = "String:" & v
        Case vbObject: Describe = "Object:" & TypeName(v)
        Case Else
            If IsArray(v) Then
                Describe = "Array:" & (UBound(v) - LBound(v) + 1)
            Else
                Describe = TypeName(v) & ":" & v
            End If
    End Select
End Function

Public Function MakeList() As Variant
    MakeList = Array(1, "b", 3.5)
End Function

Public Function SafeDiv(ByVal a As Double, ByVal b As Double) As Variant
    On Error GoTo Bad
    SafeDiv = a / b
    Exit Function
Bad:
    SafeDiv = CVErr(2007)
End Function

Public Sub Fail(ByVal code As Long)
    Err.Raise code, "legacy", "legacy failure " & code
End Sub
