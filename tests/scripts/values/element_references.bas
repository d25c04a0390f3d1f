'#Language "OVB-COM"
' A reference to an element keeps its array locked, and a temporary array alive.
Dim numbers() As Long

Sub GrowTyped(element As Long)
    On Error Resume Next
    ReDim Preserve numbers(1000)
    Debug.Print CStr(Err.Number)
    element = element + 1
End Sub

Sub GrowVariant(element)
    On Error Resume Next
    ReDim Preserve numbers(1000)
    Debug.Print CStr(Err.Number)
    element = element + 1
End Sub

Function Nested()
    Nested = Array("a", Array("b", "c"))
End Function

Sub Main
    ReDim numbers(1)
    GrowTyped numbers(1)                                    ' expect: 10021
    GrowVariant numbers(1)                                  ' expect: 10021
    ReDim Preserve numbers(2)
    Debug.Print CStr(numbers(1)) & " " & UBound(numbers)    ' expect: 2 2

    Debug.Print Nested()(1)(1)                              ' expect: c

    Dim v
    v = Nested()
    v = v(1)
    Debug.Print v(0)                                        ' expect: b
End Sub
