Option Explicit
Private total As Long

' Statements and expressions made at run time, in this frame and in the caller's.
Sub Bump(ByVal by As Long)
    Dim local As Long
    local = 5
    Execute "total = total + by * local"
    Assign "local", "local * 3"
    Debug.Print "local " & local & ", caller's n " & Eval("n", 1)
End Sub

Sub Main
    Dim n As Long, w As Object, e As Object, i As Integer
    n = 7
    Bump 2
    Debug.Print "total " & total
    Debug.Print Eval("Len(""abc"") + n * 2")
    MacroRun "tools_worker.bas", "alpha beta"
    ' A module that MacroRun started is unloaded when it ends, so this is a fresh copy.
    Set w = ModuleLoad("tools_worker.bas", False)
    Debug.Print "hits " & w.Hits & ", scale " & w.Scale(1.5) & " " & CallByName(w, "Scale", vbMethod, 2, 3)
    Set e = MacroCheckThis("Sub Main" & vbCrLf & "x = (1" & vbCrLf & "End Sub")
    Debug.Print "check " & (Not e Is Nothing)
    Set e = MacroCheckThis("Debug.Print 1")
    Debug.Print "clean " & (e Is Nothing)
    MacroRunThis "Debug.Print ""this "" & 6 * 7"
    On Error Resume Next
    Eval "1 +"
    Debug.Print "bad eval " & (Err.Number <> 0)
    Err.Clear
    i = Eval("40000")
    Debug.Print "overflow " & Err.Number
End Sub
' expect: local 15, caller's n 7
' expect: total 10
' expect:  17
' expect: worker got [alpha beta]
' expect: hits 0, scale 15 6
' expect: check True
' expect: clean True
' expect: this 42
' expect: bad eval True
' expect: overflow 10062
