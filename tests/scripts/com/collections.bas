'#Language "OVB-COM"
Sub Walk(collection As Object)
    Dim element
    On Error GoTo Refused
    For Each element In collection
    Next
Refused:
    Debug.Print CStr(Err.Number)
End Sub

Sub Main
    Dim pattern As Object, document As Object, files As Object, element
    Set pattern = CreateObject("VBScript.RegExp")
    pattern.Pattern = "\d+"
    pattern.Global = True
    For Each element In pattern.Execute("a12b345")
        Debug.Print element.Value & " " & TypeName(element)
    Next
    ' expect: 12 Object
    ' expect: 345 Object

    Set document = CreateObject("MSXML2.DOMDocument")
    document.loadXML "<r><a/><b/></r>"
    For Each element In document.documentElement.childNodes
        Debug.Print element.nodeName
    Next
    ' expect: a
    ' expect: b

    Set files = CreateObject("Scripting.FileSystemObject")
    files.CreateTextFile("only.txt").Close
    For Each element In files.GetFolder(".").Files
        Debug.Print element.Name        ' expect: only.txt
    Next

    Walk files                          ' expect: 10090
    Walk Nothing                        ' expect: 10094
End Sub
