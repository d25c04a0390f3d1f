'#Language "OVB-COM"
'#Uses "inspector.bas"
' A used module that reads and changes this module's locals and private variables through Eval, Assign and
' Execute with a depth, and names the line that called it.
Option Explicit
Private hidden As Long
Sub Main
    Dim qty As Long, name As String
    qty = 4
    name = "bolt"
    hidden = 7
    Show "qty * 3"
    Show "name & hidden"
    Show "Twice(qty)"
    Debug.Print Trail
    SetIn "qty", "qty + 100"
    Debug.Print qty
    Run "name = UCase(name)"
    Run "hidden = hidden + 1"
    Debug.Print name; hidden
    Debug.Print Left$(Caller(), InStr(Caller(), "]"))
    On Error Resume Next
    Show "nosuch + 1"
    Debug.Print Err.Number <> 0; Len(Trail)
    Err.Clear
    Debug.Print Eval("inspector.Trail = Trail")
    Inner
End Sub
Sub Inner()
    Dim depthVar As Integer
    depthVar = 3
    Debug.Print Eval("depthVar", 0)
    Debug.Print Eval("qty", 1)
End Sub
' expect: qty * 3=12;name & hidden=bolt7;Twice(qty)=8;
' expect:  104
' expect: BOLT 8
' expect: [inspections.bas|Main# 21]
' expect: True 44
' expect: True
' expect:  3
' expect:  104
