'#Language "OVB-COM"
Sub Inner
    Debug.Print CStr(Eval("x", 1))  ' expect: 5
    Assign "x", "x + 100", 1
End Sub
Sub Show(text)
    Debug.Print CStr(text)
End Sub
Sub Main
    Dim x As Long, z As Long
    x = 5
    Inner
    Debug.Print CStr(x)             ' expect: 105
    Execute "x = x + 1"
    Execute "Show x = 106"          ' expect: True
    Debug.Print Eval("Split(""a b c"", 2)(1)") ' expect: b c
    Dim table As Object
    Set table = CreateObject("Scripting.Dictionary")
    Debug.Print CStr(Eval("table") Is table)   ' expect: True

    On Error Resume Next
    x = Eval("7 \ z")
    Debug.Print CStr(Err.Number)    ' expect: 10061
    Execute "Wait(1)"
    Debug.Print CStr(Err.Number)    ' expect: 10525
    x = Eval("Left(1, 1)")
    Debug.Print CStr(Err.Number)    ' expect: 10081
    Err.Raise 1234, , "Mine"
    Debug.Print Error(1234); "|"; Error(10062) ' expect: Mine|Overflow.
    Debug.Print Error(9999); "|"; Error(12000); "|"; Error(10576); "|"; Error(0); "|"
    ' expect: Application specific error.|Application specific error.|Unexpected text.||
    Error 70000
    Debug.Print CStr(Err.Number)    ' expect: 10062
End Sub
