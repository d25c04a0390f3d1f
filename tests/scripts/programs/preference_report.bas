'#Language "OVB-COM"
'#Uses "preferences.bas"
'#Uses "journal.bas"
'#Uses "textkit.bas"
'#Uses "path_types.bas"
' Types, enums, constants, properties and procedures of used modules named with their module's name, next to a
' module whose Option Base and DefInt letters differ from this one's.
Type Pin
    At As path_types.Point
    Tag As textkit.Field
End Type
Const Bigger = journal.JournalLimit + preferences.Step

Sub Main
    Dim f As textkit.Field, lv As journal.Level, list() As textkit.Field
    f.Name = "k"
    lv = lvWarn
    Debug.Print f.Name; lv; Bigger; " "; Tag(lv); Tag(journal.lvDebug)
    ReDim list(1)
    list(1) = f
    ReDim Preserve list(2)
    list(2).Name = "m"
    Debug.Print list(1).Name; list(2).Name; UBound(list)
    Limit = 7
    preferences.Limit = preferences.Limit + 1
    Debug.Print Limit; preferences.Limit
    On Error Resume Next
    Limit = -1
    Debug.Print Err.Number; Limit
    On Error GoTo 0
    Dim a(3)
    Debug.Print LBound(a); LBound(Grid, 1); UBound(Grid, 2); " "; Bounds()
    preferences.Note "a"
    Call preferences.Note("b", 2)
    Note "c"
    Debug.Print Grid(1, 1)
    journal.Note lvInfo, "x"
    Call journal.Note(lvWarn, "y")
    Debug.Print JournalCount(); " "; Entry(2)
    Pins
End Sub

Sub Pins()
    Dim p As Pin, q() As path_types.Point
    p.At = Make(2, 3)
    p.Tag.Name = "t"
    ReDim q(1 To 2) As path_types.Point
    q(2) = p.At
    Debug.Print p.At.X; q(2).Y; p.Tag.Name; Scaled(path_types.uCm); Scaled()
End Sub

Function Make(ByVal x As Double, ByVal y As Double) As path_types.Point
    Make.X = x
    Make.Y = y
End Function

Function Scaled(Optional ByVal u As path_types.Unit = uMm) As Long
    Scaled = u * 2
End Function

Function Tag(ByVal lv As journal.Level) As String
    Tag = "<" & lv & ">"
End Function
' expect: k 10 10 <10><1>
' expect: km 2
' expect:  8 8
' expect:  5 8
' expect:  0 1 3 13Integer
' expect: a5b2c5
' expect:  2 warn: y
' expect:  2 3t 20 2
