'#Language "OVB-COM"
Sub Outcome
    Debug.Print CStr(Err.Number)
    Err.Clear
End Sub

Sub Main
    Dim document As Object, d As Object, pattern As Object
    Set document = CreateObject("MSXML2.DOMDocument")
    document.loadXML "<r><a/><b/></r>"
    ' childNodes takes no argument; the one given goes to the default member of the list it yields.
    Debug.Print document.documentElement.childNodes(1).nodeName     ' expect: b

    Set d = CreateObject("Scripting.Dictionary")
    d.Add "a", 1
    d.Add "b", 2
    ' Keys takes none either, and yields an array; the argument indexes it.
    Debug.Print d.Keys(1) & d.Items(0)                  ' expect: b1
    On Error Resume Next
    d.Keys(0) = "z"
    Outcome                                             ' expect: 0
    Debug.Print d.Keys(0)                               ' expect: a
    Debug.Print CStr(d.Keys(2))
    Outcome                                             ' expect: 10023
    On Error GoTo 0

    Set pattern = CreateObject("VBScript.RegExp")
    CallByName pattern, "Pattern", vbLet, "b+"
    CallByName pattern, "Global", vbLet, True
    Debug.Print pattern.Pattern & " " & pattern.Global & " " & CallByName(pattern, "Test", vbMethod, "abb") ' expect: b+ True True
    Debug.Print CStr(pattern.Execute("abbcb").Count)    ' expect: 2

    ' The object itself, even Nothing, needs no call; its default value does.
    Dim none As Object, x
    On Error Resume Next
    Set x = pattern()
    Debug.Print TypeName(x)                             ' expect: IRegExp2
    Set x = none()
    Outcome                                             ' expect: 0
    Debug.Print TypeName(x)                             ' expect: Nothing
    x = none()
    Outcome                                             ' expect: 10094
End Sub
