'#Language "OVB.NET"
Sub Main
    Debug.Print(vbInteger & "," & vbLong & "," & vbString)
End Sub
' expect: 3,20,8
