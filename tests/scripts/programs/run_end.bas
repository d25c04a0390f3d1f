'#Language "OVB-COM"
'#Uses "keeper.bas"
'#Uses "keepsake.cls"
' Objects that a used module keeps in its variables outlive Main; they end after it, the last declared first, and their
' terminators may still call into the module that kept them.
Option Explicit

Function Named(ByVal name As String) As Keepsake
    Set Named = New Keepsake
    Named.Name = name
End Function

Sub Main
    Remember Named("first")
    Remember Named("second")
    Debug.Print "kept: "; KeptCount()
    Debug.Print "main ends"
End Sub
' expect: kept: Keepsake Keepsake second
' expect: main ends
' expect: second ends, kept: Keepsake Nothing
' expect: first ends, kept: Nothing Nothing
