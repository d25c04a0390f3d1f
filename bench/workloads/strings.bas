'#Language "OVB-COM"
' Building a string, and scanning it with Mid and InStr.
Sub Main
    Dim s As String, c As String
    Dim i As Long, pass As Long, at As Long, count As Long
    For pass = 1 To CLng(Command)
        s = ""
        For i = 1 To 5000
            s = s & "item " & CStr(i) & Chr$(97 + i Mod 26) & ","
        Next
        For i = 1 To Len(s)
            c = Mid$(s, i, 1)
            If c = "e" Or c = "7" Then count = count + 1
        Next
        at = InStr(1, s, "m 1")
        Do While at > 0
            count = count + Asc(Mid$(s, at + 3, 1))
            at = InStr(at + 1, s, "m 1")
        Loop
    Next
    Debug.Print CStr(count)
End Sub
