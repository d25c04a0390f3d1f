'#Language "OVB-COM"
' The system's automation servers, late bound: a Dictionary for lookups and word counts, FileSystemObject text
' files, RegExp matches and replacements, and an XML document read, queried and extended.
Option Explicit

Sub Main
    Dim d As Object
    Set d = CreateObject("Scripting.Dictionary")
    d.Add "apple", 3
    d.Add "banana", 5
    d("cherry") = 7
    d.Item("apple") = d.Item("apple") + 10
    Debug.Print d.Count; d("apple"); d.Exists("banana"); d.Exists("kiwi")
    Dim k As Variant, total As Long
    For Each k In d.Keys
        total = total + d(k)
        Debug.Print k; "="; d(k); " ";
    Next
    Debug.Print
    Debug.Print total
    Dim keys As Variant
    keys = d.Keys
    Debug.Print UBound(keys); keys(1)
    d.Remove "banana"
    Debug.Print d.Count; Join(d.Keys, ",")
    On Error Resume Next
    d.Add "x", 1
    d.Add "x", 2
    Debug.Print "dup err"; Err.Number <> 0
    Err.Clear
    On Error GoTo 0
    d.RemoveAll
    Debug.Print d.Count

    Dim counts As Object, w As Variant
    Set counts = CreateObject("Scripting.Dictionary")
    For Each w In Split("the cat and the hat and the bat", " ")
        counts(w) = counts(w) + 1
    Next
    Debug.Print counts("the"); counts("and"); counts("cat"); counts.Count

    Dim fso As Object, path As String, ts As Object
    Set fso = CreateObject("Scripting.FileSystemObject")
    path = fso.BuildPath(CurDir, "fso_test.txt")
    Set ts = fso.CreateTextFile(path, True)
    ts.WriteLine "line one"
    ts.WriteLine "line two"
    ts.Write "end"
    ts.Close
    Debug.Print fso.FileExists(path); fso.GetFile(path).Size; fso.GetFileName(path); " "; fso.GetExtensionName(path)
    Set ts = fso.OpenTextFile(path, 1)
    Do Until ts.AtEndOfStream
        Debug.Print "["; ts.ReadLine; "]"
    Loop
    ts.Close
    fso.DeleteFile path
    Debug.Print fso.FileExists(path)

    Dim re As Object, matches As Object, m As Object
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "(\w+)@(\w+)\.com"
    re.Global = True
    re.IgnoreCase = True
    Set matches = re.Execute("mail bob@example.com and ANN@test.COM now")
    Debug.Print matches.Count
    For Each m In matches
        Debug.Print m.Value; " user="; m.SubMatches(0); " at "; m.FirstIndex
    Next
    Debug.Print re.Test("nothing here"); re.Replace("a1b22c333", "#")
    re.Pattern = "\d+"
    Debug.Print re.Replace("a1b22c333", "#")

    Dim xml As Object, node As Object
    Set xml = CreateObject("MSXML2.DOMDocument")
    xml.async = False
    Debug.Print xml.loadXML("<root><item id=""1"">First</item><item id=""2"">Second</item></root>")
    Debug.Print xml.documentElement.nodeName; xml.documentElement.childNodes.length
    For Each node In xml.selectNodes("//item")
        Debug.Print node.getAttribute("id"); ":"; node.Text
    Next
    Dim added As Object
    Set added = xml.createElement("item")
    added.setAttribute "id", "3"
    added.Text = "Third"
    xml.documentElement.appendChild added
    Debug.Print xml.selectSingleNode("//item[@id='3']").Text; xml.selectNodes("//item").length
    Set d = Nothing
End Sub
' expect:  3 13TrueFalse
' expect: apple= 13 banana= 5 cherry= 7
' expect:  25
' expect:  2banana
' expect:  2apple,cherry
' expect: dup errTrue
' expect:  0
' expect:  3 2 1 5
' expect: True 23fso_test.txt txt
' expect: [line one]
' expect: [line two]
' expect: [end]
' expect: False
' expect:  2
' expect: bob@example.com user=bob at  5
' expect: ANN@test.COM user=ANN at  25
' expect: Falsea1b22c333
' expect: a#b#c#
' expect: True
' expect: root 2
' expect: 1:First
' expect: 2:Second
' expect: Third 3
