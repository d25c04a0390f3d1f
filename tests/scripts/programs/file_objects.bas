'#Language "OVB-COM"
' The file system object beside the language's own file routines: folders, text streams written, appended and read,
' attributes set from either side, copies and moves, wide text files.
Option Explicit

Sub Main
    Dim fso As Object, root As Object, folder As Object, sub1 As Object, f As Object, ts As Object
    Set fso = CreateObject("Scripting.FileSystemObject")
    Set root = fso.GetFolder(CurDir)
    Debug.Print root.Files.Count; root.SubFolders.Count
    Set folder = fso.CreateFolder(fso.BuildPath(root.Path, "work"))
    Debug.Print folder.Name; fso.FolderExists("work"); fso.FolderExists("nowhere")
    Set sub1 = fso.CreateFolder(folder.Path & "\inner")
    Debug.Print fso.GetParentFolderName(sub1.Path) = folder.Path
    Set ts = folder.CreateTextFile("notes.txt")
    ts.WriteLine "alpha"
    ts.WriteLine: ts.WriteLine
    ts.Write "beta" & vbTab & "gamma"
    ts.Close
    Set ts = fso.OpenTextFile(fso.BuildPath(folder.Path, "notes.txt"), 8)
    ts.WriteLine
    ts.WriteLine "delta"
    ts.Close
    Set ts = fso.OpenTextFile("work\notes.txt")
    Dim n As Long
    Do While Not ts.AtEndOfStream
        n = n + 1
        Debug.Print n; ":"; ts.ReadLine
    Loop
    ts.Close
    Set ts = fso.OpenTextFile("work\notes.txt", 1)
    Debug.Print ts.Read(3); "|"; Len(ts.ReadAll)
    ts.Close
    Set f = fso.GetFile("work\notes.txt")
    Debug.Print f.Size = FileLen("work\notes.txt"); f.Size
    f.Attributes = f.Attributes Or 1
    Debug.Print GetAttr("work\notes.txt") And vbReadOnly; (fso.GetFile("work\notes.txt").Attributes And 1)
    On Error Resume Next
    Kill "work\notes.txt"
    Debug.Print "kill readonly"; Err.Number
    Err.Clear
    On Error GoTo 0
    SetAttr "work\notes.txt", vbNormal
    Debug.Print GetAttr("work\notes.txt") And vbReadOnly
    fso.CopyFile f.Path, fso.BuildPath(folder.Path, "copy.txt")
    fso.CopyFile "work\notes.txt", "work\inner\"
    fso.MoveFile "work\copy.txt", "work\moved.log"
    Dim names As String, item As Variant
    For Each item In folder.Files
        names = names & item.Name & "(" & item.Size & ") "
    Next
    Debug.Print names
    Debug.Print fso.FileExists("work\inner\notes.txt"); fso.GetBaseName("work\moved.log"); " "; fso.GetExtensionName("a.b.c")
    Debug.Print fso.GetFileName("C:\x\y\z.txt"); " "; fso.GetDriveName("C:\x\y")
    Debug.Print LCase(fso.GetAbsolutePathName("work")) = LCase(CurDir & "\work")
    fso.DeleteFile "work\*.log"
    Debug.Print fso.FileExists("work\moved.log"); folder.Files.Count
    On Error Resume Next
    fso.DeleteFolder "work\nothing"
    Debug.Print "delete missing"; Err.Number
    Err.Clear
    Set f = fso.CreateTextFile("work\notes.txt", False)
    Debug.Print "exists"; Err.Number
    Err.Clear
    On Error GoTo 0
    Set ts = fso.CreateTextFile("unicode.txt", True, True)
    ts.Write ChrW(937) & "mega"
    ts.Close
    ' A wide file's length counts its characters after the mark.
    Debug.Print FileLen("unicode.txt")
    Set ts = fso.OpenTextFile("unicode.txt", 1, False, -1)
    Debug.Print AscW(ts.ReadAll)
    ts.Close
    Set folder = Nothing
    fso.DeleteFolder "work"
    Debug.Print fso.FolderExists("work"); Dir("work", vbDirectory) = ""
    Kill "unicode.txt"
    Debug.Print TypeName(fso.Drives); fso.Drives.Count > 0
End Sub
' expect:  0 0
' expect: workTrueFalse
' expect: True
' expect:  1:alpha
' expect:  2:
' expect:  3:
' expect:  4:beta	gamma
' expect:  5:delta
' expect: alp| 27
' expect: True 30
' expect:  1 1
' expect: kill readonly 10101
' expect:  0
' expect: moved.log(30) notes.txt(30) 
' expect: Truemoved c
' expect: z.txt C:
' expect: True
' expect: False 1
' expect: delete missing 53
' expect: exists 58
' expect:  5
' expect:  937
' expect: FalseTrue
' expect: IDriveCollectionTrue
