'#Language "OVB-COM"
'#Uses "widget.cls"
'#Uses "thermo.cls"
'#Uses "faulty_start.cls"
' Errors raised in class members reach their callers: from a Property Let, from a method called early-bound, late-bound
' and through CallByName, from an event handler back through RaiseEvent, from Class_Initialize of an object made by
' Set New and by a New variable's first use; a method with its own handler keeps the error to itself, and Static
' variables of a method belong to each object.
Option Explicit
Dim WithEvents t As Thermo

Sub t_Alarm(ByVal level As Integer)
    If level > 5 Then Err.Raise 6100 + level, "listener", "too hot " & level
End Sub

Function Counted() As Long
    Static calls As Long
    calls = calls + 1
    Counted = calls
End Function

Sub Main
    Dim w As Widget
    Set w = New Widget
    w.Tag = "w1"
    On Error Resume Next
    w.Size = -5
    Debug.Print "let"; Err.Number - vbObjectError; " "; Err.Source; " "; Err.Description; " size"; w.Size
    Err.Clear
    Debug.Print w.Ratio(0); "skipped"
    Debug.Print "method"; Err.Number; " "; Err.Description
    Err.Clear
    Debug.Print w.SafeRatio(0)

    Dim o As Object
    Set o = w
    o.Size = -3
    Debug.Print "late"; Err.Number - vbObjectError; " "; Err.Source
    Err.Clear
    Debug.Print o.Ratio(0); "skipped"
    Debug.Print "late method"; Err.Number
    Err.Clear
    o.NoSuchMember
    Debug.Print "no member"; Err.Number
    Err.Clear
    CallByName w, "Size", vbLet, 8
    Debug.Print "by name"; CallByName(w, "Size", vbGet); CallByName(w, "Ratio", vbMethod, 16)
    CallByName w, "Size", vbLet, -1
    Debug.Print "by name let"; Err.Number - vbObjectError; " "; Err.Description; " size"; w.Size
    Err.Clear

    Set t = New Thermo
    t.Feed 3
    t.Feed 9
    t.FeedRaw 8
    Debug.Print "raw"; Err.Number; " "; Err.Source; " "; Err.Description
    Err.Clear

    Dim f As FaultyStart
    Set f = New FaultyStart
    Debug.Print "set new"; Err.Number; " "; f Is Nothing
    Err.Clear
    Dim g As New FaultyStart
    Debug.Print "value"; g.Value
    Debug.Print "first use"; Err.Number
    On Error GoTo 0

    Dim w2 As New Widget
    w2.Tag = "w2"
    Debug.Print w.Counter(); w.Counter(); w2.Counter(); Counted(); Counted()
    Set t = Nothing
    Set o = Nothing
    Set w = Nothing
    Debug.Print "end"
End Sub
' expect: init
' expect: let 7 Widget.Size negative size size 1
' expect: method 10061 Divide by zero.
' expect: n/a(10061)
' expect: late 7 Widget.Size
' expect: late method 10061
' expect: no member 10091
' expect: by name 8 0.5
' expect: by name let 7 negative size size 8
' expect: fed 3
' expect: Feed caught 6109 too hot 9
' expect: raw 6108 listener too hot 8
' expect: set new 10061 True
' expect: first use 10061
' expect: init
' expect:  1 2 1 1 2
' expect: term w1
' expect: end
' expect: term w2
