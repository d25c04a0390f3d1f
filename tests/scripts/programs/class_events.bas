'#Language "OVB-COM"
'#Uses "stack.cls"
' A class with properties, events, Initialize and Terminate: a stack that grows unless a listener refuses, raises
' errors of its own, and holds objects as well as values.
Option Explicit

Dim WithEvents watched As Stack
Dim changes As Long
Dim refuseGrowth As Boolean

Sub watched_Changed(ByVal newCount As Long)
    changes = changes + 1
End Sub

Sub watched_Overflowed(ByVal item As Variant, cancel As Boolean)
    Debug.Print "overflow at "; item
    cancel = refuseGrowth
End Sub

Sub Main
    Dim s As New Stack
    s.Name = "first"
    Set watched = s
    s.Push 10
    s.Push "twenty"
    s.Push 30.5
    Debug.Print s.Count; s.Capacity; s.Item(2); changes
    refuseGrowth = True
    s.Push 40
    s.Push 50
    Debug.Print s.Count; s.Capacity
    Debug.Print s.Pop; s.Pop; s.Count; changes
    On Error Resume Next
    s.Capacity = 0
    Debug.Print Err.Number; Err.Source; " "; Err.Description
    Err.Clear
    Dim x As Variant
    x = s.Item(7)
    Debug.Print Err.Number
    On Error GoTo 0
    Call Drain(s)
    Set watched = Nothing
    Set s = Nothing
    Debug.Print "after"
    Dim t As Stack
    Set t = New Stack
    t.Name = "second"
    Dim inner As New Stack
    inner.Name = "inner"
    t.Push inner
    Set inner = Nothing
    Debug.Print TypeName(t.Peek); t.Item(1).Name
    Debug.Print TypeOf t Is Stack; t Is Nothing
    Set t = Nothing
    Debug.Print "end"
End Sub

Sub Drain(st As Stack)
    On Error GoTo handler
    Do
        st.Pop
    Loop
    Exit Sub
handler:
    Debug.Print "drained: "; Err.Number - vbObjectError; " "; Err.Description; " "; Err.Source
End Sub
' expect: init
' expect: overflow at  30.5
' expect:  3 4twenty 3
' expect: overflow at  50
' expect:  4 4
' expect:  40 30.5 2 6
' expect:  5Stack Capacity below count
' expect:  9
' expect: drained:  513 Stack is empty Stack.Pop
' expect: term first 0
' expect: after
' expect: init
' expect: init
' expect: Stackinner
' expect: TrueFalse
' expect: term second 1
' expect: term inner 0
' expect: end
