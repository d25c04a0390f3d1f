'#Language "OVB-COM"
' Rosters of names: a String array returned from a property and indexed at once, ParamArray adds, an insertion sort
' that ignores case, Me compared with Is, a merge that builds a new object, a Variant told apart as object,
' Nothing, array or value, and an object of another class refused where a Roster is declared.
'#Uses "roster.cls"
Option Explicit

Function Describe(ByVal thing As Variant) As String
    If IsObject(thing) Then
        If thing Is Nothing Then
            Describe = "nothing"
        ElseIf TypeOf thing Is Roster Then
            Describe = "roster " & thing.Title & " of " & thing.Count
        Else
            Describe = "object " & TypeName(thing)
        End If
    ElseIf IsArray(thing) Then
        Describe = "array " & (UBound(thing) - LBound(thing) + 1)
    Else
        Describe = TypeName(thing) & " " & thing
    End If
End Function

Sub Main
    Dim a As New Roster, b As New Roster
    a.Title = "A"
    b.Title = "B"
    a.Add "mia", "Zoe", "adam"
    b.Add "Bea"
    Debug.Print a.Names()(2); " "; a.Names(3); " "; UBound(a.Names); " "; Join(a.Sorted, ",")
    Dim m As Roster
    Set m = a.Merge(b)
    Debug.Print m.Title; " "; m.Count; " "; Join(m.Sorted, " ")
    Debug.Print a.SameAs(a); a.SameAs(b); " "; Describe(a); " / "; Describe(Nothing); " / "; Describe(a.Names); " / "; Describe(42); " / "; Describe(CreateObject("Scripting.Dictionary") Is Nothing)
    Dim empty1 As New Roster
    Debug.Print IsEmpty(empty1.Sorted); " "; empty1.Merge(a).Count; " "; Describe(empty1)
    Dim v As Variant
    Set v = m
    Dim r As Roster
    Set r = v
    Debug.Print r Is m; " "; TypeOf v Is Roster; " "; TypeOf v Is Object; " "; VarType(v) = vbObject
    On Error Resume Next
    Dim d As Object
    Set d = CreateObject("Scripting.Dictionary")
    Set r = d
    Debug.Print Err.Number; r Is m
    Err.Clear
    Debug.Print a.Merge(d).Count
    Debug.Print Err.Number
End Sub
' expect: Zoe adam  3 adam,mia,Zoe
' expect: A+B  4 adam Bea mia Zoe
' expect: TrueFalse roster A of 3 / nothing / array 3 / Long 42 / Boolean False
' expect: True  3 roster  of 0
' expect: True True True True
' expect:  10080True
' expect:  10080
