'#Language "OVB-COM"
' Two classes that use each other: folders holding files that point back at their folder. A folder whose last
' variable is gone lives on through its files, and ends once the call that clears them returns.
'#Uses "folder_item.cls"
'#Uses "file_item.cls"
Option Explicit
Sub Main
    Dim docs As New FolderItem, f As FileItem
    docs.Name = "docs"
    docs.AddFile "a.txt", 300
    Set f = docs.AddFile("b.txt", 100)
    Debug.Print f.Path; " "; Format(f.Share, "0.00"); " "; docs.TotalSize; " "; f.Parent Is docs
    Set docs = Nothing
    Debug.Print "docs dropped"; f.Parent.Name
    f.Parent.Clear
    Debug.Print "cleared "; f.Path
    Set f = Nothing
    Debug.Print "end"
End Sub
' expect: docs\b.txt 0.25  400 True
' expect: docs droppeddocs
' expect: file a.txt ends
' expect: folder docs ends
' expect: cleared b.txt
' expect: file b.txt ends
' expect: end
