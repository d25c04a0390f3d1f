'#Language "OVB-COM"
' Late-bound COM objects working together: a regular expression's matches tallied into a dictionary that ignores
' case, a dictionary held in another, a text file written and read through the file system object, and nodes of
' an XML document walked with For Each.
Option Explicit

Function Tally(ByVal text As String) As Object
    Dim re As Object, m As Object, d As Object
    Set d = CreateObject("Scripting.Dictionary")
    d.CompareMode = 1
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "([A-Za-z]+)-(\d+)"
    re.Global = True
    For Each m In re.Execute(text)
        d(m.SubMatches(0)) = d(m.SubMatches(0)) + CLng(m.SubMatches(1))
    Next
    Set Tally = d
End Function

Sub Main
    Dim d As Object, k As Variant
    Set d = Tally("apple-3, Pear-10; APPLE-4 kiwi-1 pear-2 x-")
    For Each k In d
        Debug.Print k; "="; d(k); " ";
    Next
    Debug.Print d.Count
    Dim keys As Variant
    keys = d.Keys
    Debug.Print LBound(keys); UBound(keys); " "; keys(2); " "; d.Items()(0)
    d.Remove "PEAR"
    Debug.Print Join(d.Keys, ","); " "; d.Exists("pear")
    Dim holder As Object
    Set holder = CreateObject("Scripting.Dictionary")
    holder.Add "tally", d
    holder("tally")("fig") = 9
    Debug.Print d("fig"); " "; holder("tally") Is d
    On Error Resume Next
    holder.Add "tally", 1
    Debug.Print Err.Number <> 0
    On Error GoTo 0

    Dim re As Object
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "(\d{4})-(\d{2})-(\d{2})"
    re.Global = True
    Debug.Print re.Replace("from 2024-01-31 to 2024-02-29", "$3.$2.$1"); " "; re.Test("none")

    Dim fso As Object, f As Object, path As String
    Set fso = CreateObject("Scripting.FileSystemObject")
    path = CurDir & "\notes.txt"
    Set f = fso.CreateTextFile(path, True)
    f.WriteLine "alpha"
    f.Write "beta" & vbCrLf & "gamma"
    f.Close
    Set f = fso.OpenTextFile(path, 1)
    Dim lines As Long
    Do Until f.AtEndOfStream
        lines = lines + 1
        Debug.Print lines; ":"; f.ReadLine
    Loop
    f.Close
    Debug.Print fso.FileExists(path); FileLen(path); " "; fso.GetFile(path).Size; " "; fso.GetExtensionName(path)
    Dim n As Long, one As Object
    For Each one In fso.GetFolder(CurDir).Files
        If one.Name = "notes.txt" Then n = n + 1
    Next
    Debug.Print n
    fso.DeleteFile path
    Debug.Print fso.FileExists(path); " "; Dir(path) = ""

    Dim doc As Object, node As Object
    Set doc = CreateObject("MSXML2.DOMDocument")
    doc.async = False
    Debug.Print doc.loadXML("<shop><item sku='a1' price='2.5'>Pen</item><item sku='b2' price='10'>Book</item></shop>")
    Dim total As Double
    For Each node In doc.selectNodes("//item")
        Debug.Print node.getAttribute("sku"); " "; node.Text; " ";
        total = total + Val(node.getAttribute("price"))
    Next
    Debug.Print total; doc.documentElement.childNodes.length
End Sub
' expect: apple= 7 Pear= 12 kiwi= 1  3
' expect:  0 2 kiwi  7
' expect: apple,kiwi False
' expect:  9 True
' expect: True
' expect: from 31.01.2024 to 29.02.2024 False
' expect:  1:alpha
' expect:  2:beta
' expect:  3:gamma
' expect: True 18  18 txt
' expect:  1
' expect: False True
' expect: True
' expect: a1 Pen b2 Book  12.5 2
