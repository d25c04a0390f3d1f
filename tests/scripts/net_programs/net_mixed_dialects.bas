'#Language "OVB.NET"
' A .NET module using a COM-dialect module and class: ByRef across the dialects' widths, a Type passed and
' returned, Variants and arrays handed over, an error raised there, and a class with Currency, indexed
' properties, an optional argument and an event.
'#Uses "legacy.bas"
'#Uses "tally.cls"
Dim WithEvents t As Tally
Dim crossings As String = ""

Sub OnCrossed(ByVal level As Integer) Handles t.Crossed
    crossings &= level & ";"
End Sub

Sub Main()
    Dim n As Integer = 5
    Bump(n)
    Dim l As Long = 5
    Bump(l)
    Debug.Print(n & " " & l & " " & Counter)
    Dim p As Point3
    p.X = 3 : p.Y = 4 : p.Z = 12
    Dim q As Point3 = Scale3(p, 0.5)
    Debug.Print(Norm(p) & " " & Norm(q) & " " & q.Z)
    Debug.Print(Describe(Nothing) & "|" & Describe("s") & "|" & Describe(42) & "|" & Describe(2.5) & "|" & Describe(New Integer() {1, 2}) & "|" & Describe(MakeList()))
    Dim list As Object = MakeList()
    Debug.Print(UBound(list) & " " & list(1) & " " & TypeName(list(2)))
    Debug.Print(SafeDiv(1, 4))
    Try
        Fail(1234)
    Catch ex As Exception
        Debug.Print(Err.Number & " " & ex.Source & " " & ex.Message)
    End Try
    t = New Tally
    t.Add(60, "a")
    t.Add(50)
    t.Add(95.5D, "c")
    t.Total = t.Total + 100
    Debug.Print(t.Total & " " & t.Count & " " & t.Item(1) & t.Item(2) & " " & crossings)
    t.Item(6) = "far"
    Debug.Print(t.Count & " " & t.Item(6) & " [" & t.Item(4) & "]")
    Dim late As Object = t
    late.Add(1000, label:="big")
    Debug.Print(late.Total & " " & late.Item(late.Count - 1) & " " & crossings & " " & TypeName(late.Total))
End Sub
' expect: 6 5 2
' expect: 13 6.5 6
' expect: Object:Nothing|String:s|Long:42|Double:2.5|Array:2|Array:3
' expect: 2 b Double
' expect: 0.25
' expect: 1234 legacy legacy failure 1234
' expect: 305.5 3 ?c 100;200;
' expect: 7 far []
' expect: 1305.5 big 100;200;1300; Decimal
