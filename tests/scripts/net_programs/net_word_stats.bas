'#Language "OVB.NET"
' Word statistics with COM objects: a file written and read through FileSystemObject, RegExp for the words,
' a case-blind Dictionary of counts sorted into structures, RegExp replacement, an XML document changed while
' walked, and Dictionaries holding arrays and Dictionaries.
Structure Entry
    Public Word As String
    Public Count As Integer
End Structure

Function Tally(ByVal text As String) As Object
    Dim re As Object = CreateObject("VBScript.RegExp")
    re.Pattern = "[A-Za-z']+"
    re.Global = True
    Dim counts As Object = CreateObject("Scripting.Dictionary")
    counts.CompareMode = vbTextCompare
    For Each m As Object In re.Execute(text)
        Dim w As String = LCase(m.Value)
        If counts.Exists(w) Then
            counts(w) = counts(w) + 1
        Else
            counts.Add(w, 1)
        End If
    Next
    Return counts
End Function

Function Top(ByVal counts As Object, ByVal n As Integer) As Entry()
    Dim all() As Entry
    ReDim all(counts.Count - 1)
    Dim i As Integer = 0
    For Each k As Object In counts.Keys
        all(i).Word = k
        all(i).Count = counts(k)
        i += 1
    Next
    ' selection sort: count descending, then word ascending
    For a As Integer = 0 To UBound(all) - 1
        Dim best As Integer = a
        For b As Integer = a + 1 To UBound(all)
            If all(b).Count > all(best).Count OrElse (all(b).Count = all(best).Count AndAlso String.Compare(all(b).Word, all(best).Word) < 0) Then best = b
        Next
        If best <> a Then
            Dim t As Entry = all(a)
            all(a) = all(best)
            all(best) = t
        End If
    Next
    If n <= UBound(all) Then ReDim Preserve all(n - 1)
    Return all
End Function

Sub Main()
    Dim fso As Object = CreateObject("Scripting.FileSystemObject")
    Dim path As String = fso.BuildPath(CurDir(), "story.txt")
    Dim ts As Object = fso.CreateTextFile(path, True)
    ts.WriteLine("The cat sat on the mat.")
    ts.WriteLine("The dog didn't sit; the dog ran!")
    ts.Write("A cat, a dog, and THE end.")
    ts.Close()
    Dim text As String = ""
    Dim lines As Integer = 0
    ts = fso.OpenTextFile(path, 1)
    Do Until ts.AtEndOfStream
        text &= ts.ReadLine() & " "
        lines += 1
    Loop
    ts.Close()
    Debug.Print(lines & " lines, " & fso.GetFile(path).Size & " bytes, " & fso.GetExtensionName(path) & " " & fso.GetBaseName(path))
    Dim counts As Object = Tally(text)
    Debug.Print(counts.Count & " distinct, the=" & counts("THE") & " dog=" & counts.Item("dog") & " didn't=" & counts("didn't"))
    For Each e As Entry In Top(counts, 4)
        Debug.Print(e.Word.PadRight(5) & New String("*"c, e.Count))
    Next

    Dim re As Object = CreateObject("VBScript.RegExp")
    re.Pattern = "(\w+)@(\w+)\.com"
    re.IgnoreCase = True
    re.Global = True
    Dim mails As String = "ann@foo.com, BOB@Bar.COM; bad@x"
    Debug.Print(re.Replace(mails, "$2:$1") & " " & re.Test("none") & " " & re.Execute(mails).Count)
    Dim m1 As Object = re.Execute(mails)(1)
    Debug.Print(m1.Value & " at " & m1.FirstIndex & " len " & m1.Length & " user " & m1.SubMatches(0))

    Dim doc As Object = CreateObject("MSXML2.DOMDocument")
    doc.async = False
    Dim ok As Boolean = doc.loadXML("<stock><item sku='a1' qty='3'>Nut</item><item sku='b2' qty='10'>Bolt</item><item sku='c3' qty='0'>Gear</item></stock>")
    Debug.Print(ok & " " & doc.documentElement.nodeName & " " & doc.getElementsByTagName("item").length)
    Dim total As Integer = 0
    For Each node As Object In doc.selectNodes("/stock/item")
        Dim q As Integer = CInt(node.getAttribute("qty"))
        total += q
        If q = 0 Then node.parentNode.removeChild(node)
    Next
    Debug.Print(total & " " & doc.selectNodes("//item").length & " " & doc.selectSingleNode("//item[@sku='b2']").text)
    Dim bad As Boolean = doc.loadXML("<open>")
    Debug.Print(bad & " " & (doc.parseError.errorCode <> 0))

    Dim nested As Object = CreateObject("Scripting.Dictionary")
    nested.Add("list", New Object() {1, "two", 3.0})
    nested.Add("child", CreateObject("Scripting.Dictionary"))
    nested("child").Add("k", "v")
    Dim arr As Object = nested("list")
    Debug.Print(UBound(arr) & " " & arr(1) & " " & nested("child")("k") & " " & nested("child").Count & " " & TypeName(nested("child")))
    Dim keys() As Object = nested.Keys
    Debug.Print(Join(keys, ","))
    Try
        nested.Add("list", 0)
    Catch ex As Exception
        Debug.Print("dup: " & Err.Number & " " & TypeName(ex))
    End Try
    Try
        Dim x As Object = fso.GetFile("no_such_file.txt")
    Catch ex As Exception
        Debug.Print("missing: " & Err.Number)
    End Try
    fso.DeleteFile(path)
    Debug.Print(fso.FileExists(path))
End Sub
' expect: 3 lines, 85 bytes, txt story
' expect: 12 distinct, the=5 dog=3 didn't=1
' expect: the  *****
' expect: dog  ***
' expect: a    **
' expect: cat  **
' expect: foo:ann, Bar:BOB; bad@x False 2
' expect: BOB@Bar.COM at 13 len 11 user BOB
' expect: True stock 3
' expect: 13 2 Bolt
' expect: False True
' expect: 2 two v 1 Dictionary
' expect: list,child
' expect: dup: 457 COMException
' expect: missing: 53
' expect: False
