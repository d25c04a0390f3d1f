'#Language "OVB-COM"
'#Uses "shape.cls"
Option Explicit
' Properties, events seen through WithEvents, Initialize and Terminate, Me, With and an error raised in a Property Let.

Dim WithEvents watched As Shape
Dim resizes As Long

Sub Main
    Dim a As Shape
    Set a = New Shape
    Set watched = a
    a.Name = "box"
    a.Width = 3
    a.Height = 2.5
    Debug.Print a.Describe()
    Debug.Print CStr(resizes)
    a.Name = "forbidden"
    Debug.Print a.Name
    Dim b As Shape
    Set b = a.Scaled(2)
    Debug.Print b.Describe()
    Set a.Tag = b
    Debug.Print a.Tag.Name
    Debug.Print TypeName(a); " "; TypeOf a Is Shape
    On Error Resume Next
    a.Width = -1
    Debug.Print Err.Number; " "; Err.Description; " "; Err.Source
    On Error GoTo 0
    Debug.Print a.Width
    With a
        .Width = 10
        .Height = .Width / 4
        Debug.Print .Describe()
    End With
    Set a.Tag = Nothing
    Set b = Nothing
    Debug.Print "b gone"
    Set watched = Nothing
    Set a = Nothing
    Debug.Print "end"
End Sub

Private Sub watched_Resized(ByVal oldArea As Double, ByVal newArea As Double)
    resizes = resizes + 1
    Debug.Print "resized "; oldArea; " -> "; newArea
End Sub

Private Sub watched_Naming(ByVal proposed As String, cancel As Boolean)
    cancel = (proposed Like "forb*")
End Sub

' expect: init unnamed
' expect: resized  1 ->  3
' expect: resized  3 ->  7.5
' expect: box 3.0x2.5 = 7.50
' expect: 2
' expect: box
' expect: init unnamed
' expect: box*2 6.0x5.0 = 30.00
' expect: box*2
' expect: Shape True
' expect:  5 Width must be positive Shape
' expect:  3
' expect: resized  7.5 ->  25
' expect: resized  25 ->  25
' expect: box 10.0x2.5 = 25.00
' expect: term box*2
' expect: b gone
' expect: term box
' expect: end
