'#Language "OVB-COM"
' Shared lists and totals, with ParamArray, Optional and ByRef procedures that other modules call.
Option Explicit
Public Const DefaultSep As String = "/"
Public Items() As String
Public Total As Double
Public Shared As String

Public Function JoinAll(ByVal first As String, ParamArray rest() As Variant) As String
    Dim v As Variant, s As String
    s = first
    For Each v In rest
        s = s & DefaultSep & v
    Next v
    JoinAll = s & "(" & (UBound(rest) - LBound(rest) + 1) & ")"
End Function

Public Function Wrap(ByVal s As String, Optional ByVal l As String = DefaultSep, Optional r As Variant) As String
    If IsMissing(r) Then r = l
    Wrap = l & s & r
End Function

Public Sub Bump(ByRef n As Variant, Optional ByVal by As Long = 1)
    n = n + by
    Total = Total + by
End Sub

Public Sub Fill(ByVal n As Long)
    Dim i As Long
    ReDim Items(1 To n)
    For i = 1 To n
        Items(i) = Chr$(64 + i)
    Next i
End Sub

Public Function Count() As Long
    On Error Resume Next
    Count = -1
    Count = UBound(Items) - LBound(Items) + 1
End Function
