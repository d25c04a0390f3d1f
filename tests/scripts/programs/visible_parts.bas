'#Language "OVB-COM"
'#Uses "journal.bas"
' A module with a public and a private form of each kind of declaration, for checks of what other modules see.
Public Enum Shown
    shA = 1
End Enum
Private Enum Hidden
    hiA = 1
End Enum
Public Type Outer
    V As Long
End Type
Private Type Inner
    V As Long
End Type
Public Const Open_ = 3
Private Const Secret = 5
Public Visible As Long
Dim modVar As Long
Private privVar As Long

Public Function Uses() As Long
    Dim i As Inner
    i.V = hiA + Secret + shA
    Uses = i.V
End Function

Private Function Keep() As Long
    Keep = 1
End Function

Sub Plain()
    modVar = JournalLimit
End Sub
