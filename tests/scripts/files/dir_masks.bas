'#Language "OVB-COM"
'#Uses "bytes.bas"

' The entries a search returns, sorted, so that the order of the file system does not matter.
Function Listed(pattern As String, attributes As Integer) As String
    Dim entry As String, names() As String, n As Integer, i As Integer, j As Integer, t As String
    ReDim names(20)
    entry = Dir(pattern, attributes)
    Do While entry <> ""
        names(n) = entry
        n = n + 1
        entry = Dir()
    Loop
    For i = 0 To n - 1
        For j = i + 1 To n - 1
            If names(j) < names(i) Then
                t = names(i)
                names(i) = names(j)
                names(j) = t
            End If
        Next
        Listed = Listed & names(i) & " "
    Next
End Function

Sub Main
    MkDir "d"
    MkDir "d\sub"
    MakeFile "d\plain.txt", "61"
    MakeFile "d\secret.txt", "62"
    SetAttr "d\secret.txt", vbHidden

    Debug.Print Listed("d\", vbNormal)              ' expect: plain.txt
    Debug.Print Listed("d\", vbHidden)              ' expect: plain.txt secret.txt
    Debug.Print Listed("d\", vbDirectory)           ' expect: . .. plain.txt sub
    Debug.Print Listed("d\*", vbHidden + vbDirectory) ' expect: . .. plain.txt secret.txt sub

    ' A volume label ends the search in progress.
    Debug.Print Len(Dir("d\*", vbDirectory)) > 0    ' expect: True
    Dim label As String
    label = Dir("C:\", vbVolume)
    Debug.Print "["; Dir(); "]"                     ' expect: []

    SetAttr "d\secret.txt", vbNormal
    Debug.Print Listed("d\", vbNormal)              ' expect: plain.txt secret.txt
End Sub
