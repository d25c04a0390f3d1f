'#Language "OVB-COM"
' The hidden first argument is the destination of the copy. Its layout is the external one, half the internal size.
Type Label
    text As String * 40
End Type
Declare Function LabelOf Lib "kernel32" Alias "RtlMoveMemory" (ByVal source As String, ByVal count As Long) As Label

Sub Main
    Dim result As Label
    result = LabelOf(String(39, "a") & "z", 40)
    Debug.Print Right(result.text, 3)       ' expect: aaz
End Sub
