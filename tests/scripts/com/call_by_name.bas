'#Language "OVB-COM"
'#Uses "counter.cls"
Sub Outcome
    Debug.Print CStr(Err.Number)
    Err.Clear
End Sub

Sub Main
    Dim d As Object, c As New Counter, total As Long, none As Object, x
    Set d = CreateObject("Scripting.Dictionary")
    CallByName d, "Add", vbMethod, "k", 1
    CallByName d, "Item", vbLet, "k", 2
    Debug.Print CStr(CallByName(d, "Item", vbGet, "k"))     ' expect: 2

    total = 10
    CallByName c, "Count", vbLet, 5
    CallByName c, "AddTo", vbMethod, total
    Debug.Print CStr(total)                                 ' expect: 15

    On Error Resume Next
    x = CallByName(d, "Count", vbMethod)
    Outcome     ' expect: 10090
    CallByName d, "Nope", vbMethod
    Outcome     ' expect: 10091
    CallByName none, "Add", vbMethod
    Outcome     ' expect: 10094
End Sub
