'#Language "OVB-COM"
'#Uses "bag.cls"
' Procedures and class members as a caller meets them: Optional with and without defaults and IsMissing, ParamArray
' handed on as one array, an indexed default property read and written, a property's array indexed at once,
' CallByName, Eval and Execute over a module variable, and the same bag reached late bound.
Option Explicit
Dim counter As Long

Function Opt(Optional a As Variant, Optional ByVal b As Long, Optional c As String = "dflt") As String
    Opt = IsMissing(a) & "," & IsMissing(b) & "," & b & "," & c
End Function

Function CountArgs(ParamArray xs() As Variant) As String
    CountArgs = (UBound(xs) - LBound(xs) + 1) & ":" & TypeName(xs)
    If UBound(xs) >= 0 Then CountArgs = CountArgs & ":" & TypeName(xs(0))
End Function

Function Outer(ParamArray xs() As Variant) As String
    Outer = CountArgs(xs) & "|" & CountArgs(xs(0))
End Function

Sub Main
    Debug.Print Opt(); " "; Opt(1, 2); " "; Opt(, , "x"); " "; Opt(c:="n", a:=Empty)
    Debug.Print CountArgs(); " "; CountArgs(1, "a"); " "; Outer(5, 6)
    Dim b As New Bag
    b.Add 10, "twenty", 30.5
    b.Add 4, 5
    Debug.Print b.Count; b(2); b.Item(5); " "; Join(b.Items, ",")
    b(2) = "TWO"
    Debug.Print b(2); " "; b.Items(2); " "; UBound(b.Items)
    Dim c As New Bag
    Debug.Print b.Calls; b.Calls; c.Calls
    Debug.Print b.Self Is b; " "; TypeName(b.Self.Self); " "; IsObject(Nothing); " "; TypeName(Nothing)
    With b.Self
        .Name = "with"
        Debug.Print .Name; .Count
    End With
    Debug.Print CallByName(b, "Count", vbGet); " "; CallByName(b, "Item", vbGet, 1)
    CallByName b, "Name", vbLet, "byname"
    Debug.Print b.Name
    counter = 3
    Debug.Print Eval("counter * 2 + 1"); " "; Eval("Len(""abc"")")
    Execute "counter = counter + 10"
    Debug.Print counter
    Dim o As Object
    Set o = b
    Debug.Print o.Count; o(1); " "; o.Items(3)
    o.Add 99
    Debug.Print o.Count; o(6)
End Sub
' expect: True,False,0,dflt False,False,2,dflt True,False,0,x False,False,0,n
' expect: 0:Variant() 2:Variant():Long 1:Variant():Variant()|1:Variant():Long
' expect:  5twenty 5 10,twenty,30.5,4,5
' expect: TWO TWO  5
' expect:  1 2 1
' expect: True Bag True Nothing
' expect: with 5
' expect:  5  10
' expect: byname
' expect:  7  3
' expect:  13
' expect:  5 10  30.5
' expect:  6 99
