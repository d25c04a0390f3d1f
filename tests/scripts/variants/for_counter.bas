'#Language "OVB-COM"
' A Variant counter starts with the start value's own type and widens when a step passes its type's maximum.
Sub Main
    Dim v
    For v = 32766% To 32768
        Debug.Print TypeName(v) & " " & CStr(v)
    Next
End Sub
' expect: Integer 32766
' expect: Integer 32767
' expect: Long 32768
