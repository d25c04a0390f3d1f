'#Language "OVB-COM"
'#Uses "turnstile.cls"
'#Uses "phases.bas"
' Records that hold turnstiles, and an array of the same turnstiles, kept in module state.
Option Explicit
Public Type Slot
    Label As String
    Gate As Turnstile
End Type
Public Slots() As Slot
Public Gates(1 To 3) As Turnstile

Public Sub Build(ByVal n As Integer)
    Dim i As Integer
    ReDim Slots(1 To n)
    For i = 1 To n
        Slots(i).Label = "s" & i
        Set Slots(i).Gate = New Turnstile
        Slots(i).Gate.Name = "g" & i
        If i <= 3 Then Set Gates(i) = Slots(i).Gate
    Next i
End Sub

Public Function Names() As String
    Dim g As Variant, s As String
    For Each g In Gates
        If Not g Is Nothing Then s = s & g.Name & TypeName(g) & ","
    Next g
    Names = s
End Function
