'#Language "OVB-COM"
'#Uses "receiver.cls"
' A method call finds its object's instance once its arguments are evaluated; the same call reaches an object after a
' Nothing has failed it, and the other way round.
Sub Main
    Dim r As Receiver, i As Long, failures As Long, v As Variant, s As String
    On Error Resume Next
    For i = 1 To 6
        If i Mod 3 = 0 Then
            Set r = Nothing
        ElseIf r Is Nothing Then
            Set r = New Receiver
        End If
        v = i * 10
        s = CStr(i)
        Err.Clear
        r.Add i
        If Err.Number <> 0 Then failures = failures + 1
        Err.Clear
        r.AddVariant v
        If Err.Number <> 0 Then failures = failures + 1
        Err.Clear
        r.Note s
        If Err.Number <> 0 Then failures = failures + 1
        Err.Clear
        Debug.Print r.Summary
        If Err.Number <> 0 Then Debug.Print "failed " & CStr(Err.Number)
    Next
    ' expect: 11 1
    ' expect: 33 12
    ' expect: failed 10094
    ' expect: 44 4
    ' expect: 99 45
    ' expect: failed 10094
    Debug.Print CStr(failures) ' expect: 6
End Sub
