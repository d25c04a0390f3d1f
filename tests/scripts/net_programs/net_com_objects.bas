'#Language "OVB.NET"
Sub Main()
    Dim fso As Object = CreateObject("Scripting.FileSystemObject")
    If Not fso.FolderExists("sub") Then fso.CreateFolder("sub")
    For i As Integer = 1 To 3
        Dim ts As Object = fso.CreateTextFile(fso.BuildPath("sub", "f" & i & ".txt"), True)
        ts.Write(New String("x"c, i * 10))
        ts.Close()
    Next
    Dim total As Long = 0
    Dim names As String = ""
    For Each file As Object In fso.GetFolder("sub").Files
        total += file.Size
        names &= file.Name & " "
    Next
    Debug.Print(total & " " & names.Trim() & " " & fso.GetFolder("sub").Files.Count)
    Dim found As String = Dir("sub\*.txt")
    Dim count As Integer = 0
    Do While found <> ""
        count += 1
        found = Dir()
    Loop
    Debug.Print(count & " " & FileLen("sub\f2.txt"))
    fso.DeleteFolder("sub")
    Debug.Print(fso.FolderExists("sub"))

    Dim re As Object = CreateObject("VBScript.RegExp")
    re.Pattern = "\b(\w)(\w*)\b"
    re.Global = True
    Dim text As String = "hello big world"
    Dim out As String = ""
    For Each m As Object In re.Execute(text)
        out &= UCase(m.SubMatches(0)) & m.SubMatches(1) & "(" & m.FirstIndex & ")"
    Next
    Debug.Print(out)

    Dim doc As Object = CreateObject("MSXML2.DOMDocument")
    Dim root As Object = doc.createElement("orders")
    doc.appendChild(root)
    For i As Integer = 1 To 2
        Dim el As Object = doc.createElement("order")
        el.setAttribute("id", CStr(i))
        el.text = "item" & i
        root.appendChild(el)
    Next
    Debug.Print(doc.xml.Replace(vbCrLf, "").Replace(vbTab, ""))
    Debug.Print(doc.selectSingleNode("//order[@id='2']").text & " " & root.childNodes.length)

    Dim d As Object = CreateObject("Scripting.Dictionary")
    d.CompareMode = 1
    d("Apple") = 1
    d("APPLE") = d("apple") + 1
    d.Add("pear", New String("p"c, 3))
    Debug.Print(d.Count & " " & d("apple") & " " & d("PEAR"))
    d.Remove("pear")
    Dim items() As Object = d.Items
    Debug.Print(d.Count & " " & items(0) & " " & UBound(d.Keys))
End Sub
' expect: 60 f1.txt f2.txt f3.txt 3
' expect: 3 20
' expect: False
' expect: Hello(0)Big(6)World(10)
' expect: <orders><order id="1">item1</order><order id="2">item2</order></orders>
' expect: item2 2
' expect: 2 2 ppp
' expect: 1 2 0
