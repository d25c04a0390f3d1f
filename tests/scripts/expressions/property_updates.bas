'#Language "OVB-COM"
Dim slots(3) As Long, calls As String

Function Idx() As Long
    calls = calls & "index "
    Idx = 2
End Function

Function Amount() As Long
    calls = calls & "value "
    Amount = 5
End Function

Property Get Slot(ByVal i As Long) As Long
    calls = calls & "get "
    Slot = slots(i)
End Property

Property Let Slot(ByVal i As Long, ByVal n As Long)
    calls = calls & "let "
    slots(i) = n
End Property

Sub Main
    slots(2) = 10
    Slot(Idx()) += 2
    Debug.Print calls & slots(2)    ' expect: index get let 12

    ' The value comes before the target's indexes.
    calls = ""
    slots(Idx()) = Amount()
    Debug.Print calls & slots(2)    ' expect: value index 5

    ' The right side takes the property's type first.
    Slot(2) *= 1.5
    Debug.Print CStr(slots(2))      ' expect: 10
End Sub
