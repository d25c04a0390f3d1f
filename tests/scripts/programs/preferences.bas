'#Language "OVB-COM"
' Settings kept behind module-level properties, in a module with its own Option Base and DefInt letters.
Option Base 1
DefInt I-K
Private limitValue As Long
Public Grid(2, 3) As String
Public Const Step = 5

Public Property Get Limit() As Long
    Limit = limitValue
End Property

Public Property Let Limit(ByVal v As Long)
    If v < 0 Then Err.Raise 5
    limitValue = v
End Property

Public Function Bounds() As String
    Dim a(3)
    ik = 4000
    Bounds = LBound(a) & UBound(a) & TypeName(ik)
End Function

Public Sub Note(ByVal s As String, Optional ByVal n As Integer = Step)
    Grid(1, 1) = Grid(1, 1) & s & n
End Sub
