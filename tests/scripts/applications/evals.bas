'#Language "OVB-COM"
Option Explicit
' Eval, Execute and Assign in the scope of a frame, CallersLine, running and checking other code, and calling
' into a loaded module by name.
Dim total As Long

Sub AddTo(ByVal n As Long)
    total = total + n
End Sub

Sub Inner()
    Dim local As Long
    local = 5
    Debug.Print Eval("local * 3"); Eval("outerVar", 1)
    Assign "local", "local + 100"
    Debug.Print local
    Debug.Print Mid(CallersLine(), InStr(CallersLine(), "|"))
End Sub

Sub Main
    Dim outerVar As String, i As Long
    outerVar = "from Main"
    For i = 1 To 3
        Execute "AddTo " & i * 10
    Next
    Debug.Print total; Eval("total / 4"); Eval("Len(""abc"") + 1")
    Inner
    Execute "total = total * 2"
    Debug.Print total
    On Error Resume Next
    Debug.Print Eval("1 +")
    Debug.Print Err.Number <> 0
    Err.Clear
    Debug.Print Eval("nosuchname + 1")
    Debug.Print Err.Number <> 0
    Err.Clear
    On Error GoTo 0
    MacroRun "helper.bas", "a b"
    MacroRunThis "Debug.Print ""this ran"""
    Dim chk As Object
    Set chk = MacroCheckThis("Sub Main" & vbCrLf & "  x = (" & vbCrLf & "End Sub")
    Debug.Print chk Is Nothing
    If Not chk Is Nothing Then Debug.Print chk.Number <> 0
    Set chk = MacroCheckThis("Sub Main" & vbCrLf & "End Sub")
    Debug.Print chk Is Nothing
    Dim m As Object
    Set m = ModuleLoad("helper.bas", False)
    Debug.Print m.Twice(21)
    Debug.Print CallByName(m, "Twice", vbMethod, 4)
End Sub

' expect:  60 15 4
' expect:  15from Main
' expect:  105
' expect: |Main# 27] Inner
' expect:  120
' expect: True
' expect: True
' expect: helper got [a b]
' expect: this ran
' expect: False
' expect: True
' expect: True
' expect:  42
' expect:  8
