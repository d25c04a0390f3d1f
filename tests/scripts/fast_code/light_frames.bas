'#Language "OVB-COM"
' Calls of procedures that keep only numbers. Whatever looks at the frames while such calls are running finds each
' of them with its variables and its caller, and the calls go on with what it changed.

' Reads and changes the variables of the frames below.
Function Depth(ByVal n As Long, ByVal top As Long) As Long
    Dim twice As Long
    twice = n * 2
    If n < top Then
        Depth = Depth(n + 1, top) + twice
    Else
        Debug.Print CStr(Eval("n", 1)) & " " & CStr(Eval("twice", 2)) & " " & CStr(Eval("top", 3))
        Assign "twice", "1000", 1
        Depth = n
    End If
End Function

' Fails at the bottom when `by` is 0.
Function Divide(ByVal n As Long, ByVal by As Long) As Long
    If n > 0 Then
        Divide = Divide(n - 1, by) + 1
    Else
        Divide = 100 \ by
    End If
End Function

' Takes the error of the calls below, and goes on with its own variables.
Function Halfway(ByVal n As Long, ByVal by As Long) As Long
    Dim before As Long
    before = n * 3
    On Error GoTo failed
    Halfway = Divide(n, by)
    Exit Function
failed:
    Halfway = before + Err.Number
End Function

Function Above(ByVal n As Long, ByVal by As Long) As Long
    If n > 0 Then
        Above = Above(n - 1, by) + 1
    Else
        Above = Halfway(30, by)
    End If
End Function

Function Deeper(ByVal n As Long) As Long
    If n > 1 Then
        Deeper = Deeper(n - 1) + 1
    Else
        Deeper = 1
    End If
End Function

Function Single2(ByVal x As Single, ByVal y As Double) As Double
    Dim b As Byte, i As Integer, c As Currency
    b = 200
    i = -3
    c = 1.5
    Single2 = x * y + b + i + c
End Function

' Variants that hold numbers are kept the same way.
Function VDepth(ByVal n, ByVal top)
    Dim label
    label = n * 10
    If n < top Then
        VDepth = VDepth(n + 1, top) + label
    Else
        Debug.Print CStr(Eval("label", 1)) & " " & CStr(Eval("n", 2))
        VDepth = n
    End If
End Function

' A result that holds a string is released as a frame's end releases it; a string argument takes the general way.
Function Texts(ByVal n)
    If n > 0 Then
        Texts = Texts(n - 1) & CStr(n)
    Else
        Texts = "x"
    End If
End Function

Sub Main
    Debug.Print CStr(Depth(1, 4))           ' expect: 3 4 4
    ' expect: 1010
    Debug.Print CStr(Above(20, 5))          ' expect: 70
    Debug.Print CStr(Above(20, 0))          ' expect: 10171
    Debug.Print CStr(Divide(3, 4))          ' expect: 28
    Debug.Print CStr(Single2(1.5, 4))       ' expect: 204.5
    Debug.Print CStr(VDepth(1, 3))          ' expect: 20 1
    ' expect: 33
    Debug.Print Texts(3)                    ' expect: x123
    Dim text
    text = "2"
    Debug.Print Texts(text)                 ' expect: x12
    ' Main is the first call; the next 32765 nest as deep as calls may.
    Debug.Print CStr(Deeper(32765))         ' expect: 32765
    On Error Resume Next
    Debug.Print CStr(Deeper(32766))
    Debug.Print CStr(Err.Number)            ' expect: 10062
    On Error GoTo 0
    Debug.Print CStr(Deeper(3))             ' expect: 3
    Debug.Print CStr(Divide(2, 0))
End Sub
' error at 23: (10061) Divide by zero.
