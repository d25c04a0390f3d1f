'#Language "OVB-COM"
' "s = s & ..." appends in place only where that cannot be told from joining.
Dim common As String

Function Spoil(s As String) As String
    s = "spoilt"
    common = "spoilt"
    Spoil = "!"
End Function

Sub Main
    Dim own As String, other As String, n As Long
    n = 255
    own = "a"
    own = own & "b" & Hex(n) & Spoil(other) & own
    Debug.Print own ' expect: abFF!a
    own = "a"
    own = own & "b" & Spoil(own)
    Debug.Print own ' expect: ab!
    common = "a"
    common = common & "b" & Spoil(other)
    Debug.Print common ' expect: ab!
    On Error Resume Next
    own = own & "c" & Hex(n \ (n - 255))
    Debug.Print own ' expect: ab!
End Sub
