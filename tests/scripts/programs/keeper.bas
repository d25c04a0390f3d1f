'#Language "OVB-COM"
'#Uses "keepsake.cls"
' Keeps keepsakes in its own variables, past the end of the procedure that made them.
Option Explicit
Public Kept As Keepsake
Private another As Keepsake

Public Sub Remember(ByVal k As Keepsake)
    If Kept Is Nothing Then Set Kept = k Else Set another = k
End Sub

Public Function KeptCount() As String
    KeptCount = TypeName(Kept) & " " & TypeName(another)
    If Not another Is Nothing Then KeptCount = KeptCount & " " & another.Name
End Function
