'#Reference {420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#scrrun.dll#Microsoft Scripting Runtime
Sub Main
    Dim fso As New FileSystemObject, file As TextStream
    Set file = fso.CreateTextFile("note.txt")
    file.WriteLine "kept"
    file.Close
    Debug.Print fso.OpenTextFile("note.txt").ReadLine
    Debug.Print fso.BuildPath(Name:="b", Path:="a")

    Dim typed As Dictionary, untyped As Object
    Set typed = New Dictionary
    Set untyped = typed
    typed.Add "k", 1
    On Error Resume Next
    ' Through the function table the server gives no error information, so its own number is lost.
    typed.Add "k", 2
    Debug.Print CStr(Err.Number)
    untyped.Add "k", 2
    Debug.Print CStr(Err.Number)
    ' A Dictionary's interface is extensible, so this compiles.
    typed.Nope
    Debug.Print CStr(Err.Number)
End Sub
' expect: kept
' expect: a\b
' expect: 10090
' expect: 457
' expect: 10091
