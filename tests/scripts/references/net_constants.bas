'#Language "OVB.NET"
Sub Main
    Debug.Print(vbInteger & "," & vbLong & "," & vbString)
    Debug.Print(OpenMode.Input & "," & OpenMode.Output & "," & OpenMode.Random & "," & OpenMode.Append & "," & OpenMode.Binary)
    Debug.Print(OpenAccess.Default & "," & OpenAccess.Read & "," & OpenAccess.Write & "," & OpenAccess.ReadWrite)
    Debug.Print(OpenShare.Default & "," & OpenShare.LockReadWrite & "," & OpenShare.LockWrite & "," & OpenShare.LockRead & "," & OpenShare.Shared)
End Sub
' expect: 3,20,8
' expect: 1,2,4,8,32
' expect: -1,1,2,3
' expect: -1,0,1,2,3
