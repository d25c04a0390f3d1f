'#Language "OVB-COM"
' Text work through the system's servers: a log read with a multi-line pattern into a dictionary, fields taken
' apart with submatches, replacements, and an XML catalogue built from records, saved, loaded and queried.
Option Explicit

Function ParseLog(text As String) As Object
    Dim re As Object, ms As Object, m As Object, d As Object, key As String
    Set d = CreateObject("Scripting.Dictionary")
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "^(\d{4})-(\d\d)-(\d\d) (ERROR|WARN|INFO) (.*)$"
    re.Global = True
    re.MultiLine = True
    Set ms = re.Execute(text)
    For Each m In ms
        key = m.SubMatches(3)
        If d.Exists(key) Then
            d(key) = d(key) + 1
        Else
            d.Add key, 1
        End If
    Next
    Set ParseLog = d
End Function

Sub Patterns
    Dim log As String, d As Object, k As Variant
    log = "2024-01-05 ERROR disk full" & vbLf & "2024-01-05 INFO started" & vbLf & _
          "2024-01-06 WARN slow" & vbLf & "bad line" & vbLf & "2024-01-07 ERROR again"
    Set d = ParseLog(log)
    For Each k In d.Keys
        Debug.Print k; " "; d(k)
    Next
    Dim re As Object, m As Object, ms As Object
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "(\w+)\s*=\s*(""[^""]*""|\d+)"
    re.Global = True
    Set ms = re.Execute("name = ""Ann Lee"", age=42 , city= ""Oslo""")
    Debug.Print ms.Count; ms(1).Value; ms.Item(2).SubMatches.Count
    For Each m In ms
        Debug.Print m.FirstIndex; m.Length; " "; m.SubMatches(0); "->"; m.SubMatches(1)
    Next
    re.Pattern = "(\d+)-(\d+)"
    Debug.Print re.Replace("10-20 and 3-4", "$2..$1")
    re.Global = False
    Debug.Print re.Replace("10-20 and 3-4", "[$&]")
    re.Pattern = "^\s+|\s+$"
    re.Global = True
    Debug.Print "["; re.Replace("   padded text  ", ""); "]"
    re.Pattern = "colou?r"
    re.IgnoreCase = True
    Debug.Print re.Test("COLOR"); re.Test("colr"); re.Execute("Colour color").Count
    re.Pattern = "("
    On Error Resume Next
    Debug.Print re.Test("x")
    Debug.Print "bad pattern"; Err.Number <> 0
    Err.Clear
    On Error GoTo 0
    ' Validate with a list of patterns
    Dim tests As Variant, t As Variant
    tests = Array("ann@example.com", "not an email", "x.y@z.org", "@nope.com")
    re.Pattern = "^[\w.]+@\w+\.[a-z]{2,}$"
    For Each t In tests
        Debug.Print t; IIf(re.Test(t), " ok", " bad")
    Next
    Dim sm As Object
    re.Pattern = "(a)(b)?(c)"
    Set m = re.Execute("ac")(0)
    Set sm = m.SubMatches
    Debug.Print sm.Count; "["; sm(0); "]["; sm(1); "]["; sm(2); "]"; IsEmpty(sm(1))
End Sub

Type Book
    id As String
    title As String
    price As Currency
    year As Integer
End Type

Sub Documents
    Dim doc As Object, root As Object, el As Object, child As Object, books(2) As Book, i As Long
    books(0).id = "b1": books(0).title = "Rivers & Roads": books(0).price = 12.5: books(0).year = 1999
    books(1).id = "b2": books(1).title = "Stone <Age>": books(1).price = 7.25: books(1).year = 2005
    books(2).id = "b3": books(2).title = "Quiet": books(2).price = 30: books(2).year = 2011
    Set doc = CreateObject("MSXML2.DOMDocument")
    doc.appendChild doc.createProcessingInstruction("xml", "version=""1.0""")
    Set root = doc.createElement("library")
    doc.appendChild root
    For i = 0 To UBound(books)
        Set el = doc.createElement("book")
        el.setAttribute "id", books(i).id
        el.setAttribute "year", books(i).year
        Set child = doc.createElement("title")
        child.Text = books(i).title
        el.appendChild child
        Set child = doc.createElement("price")
        child.Text = Str(books(i).price)
        el.appendChild child
        root.appendChild el
    Next
    root.appendChild doc.createComment("end of list")
    Debug.Print root.childNodes.length; root.firstChild.nodeName; root.lastChild.nodeType
    Dim xml As String
    xml = doc.xml
    Debug.Print InStr(xml, "Rivers &amp; Roads") > 0; InStr(xml, "Stone &lt;Age&gt;") > 0

    Dim doc2 As Object, nodes As Object, n As Object, total As Currency
    Set doc2 = CreateObject("MSXML2.DOMDocument")
    doc2.async = False
    Debug.Print doc2.loadXML(xml)
    Set nodes = doc2.selectNodes("/library/book[@year > 2000]")
    Debug.Print nodes.length
    For Each n In nodes
        Debug.Print n.getAttribute("id"); " "; n.selectSingleNode("title").Text
        total = total + CCur(Val(n.selectSingleNode("price").Text))
    Next
    Debug.Print total
    Set n = doc2.selectSingleNode("//book[@id='b1']")
    n.removeAttribute "year"
    Debug.Print IsNull(n.getAttribute("year")); n.Attributes.length
    n.parentNode.removeChild n
    Debug.Print doc2.documentElement.selectNodes("book").length
    Set n = doc2.documentElement.selectSingleNode("book")
    Debug.Print n.Attributes.getNamedItem("id").Text; n.childNodes.Item(0).Text
    Debug.Print doc2.selectSingleNode("//missing") Is Nothing
    Debug.Print doc2.getElementsByTagName("price").length
    doc2.save "books.xml"
    Dim doc3 As Object
    Set doc3 = CreateObject("MSXML2.DOMDocument")
    doc3.async = False
    Debug.Print doc3.Load("books.xml"); doc3.documentElement.childNodes.length
    Debug.Print doc3.loadXML("<a><b></a>")
    Debug.Print doc3.parseError.errorCode <> 0; Len(doc3.parseError.reason) > 0
    Kill "books.xml"
End Sub

Sub Main
    Patterns
    Documents
End Sub
' expect: ERROR  2
' expect: INFO  1
' expect: WARN  1
' expect:  3age=42 2
' expect:  0 16 name->"Ann Lee"
' expect:  18 6 age->42
' expect:  27 12 city->"Oslo"
' expect: 20..10 and 4..3
' expect: [10-20] and 3-4
' expect: [padded text]
' expect: TrueFalse 2
' expect: bad patternTrue
' expect: ann@example.com ok
' expect: not an email bad
' expect: x.y@z.org ok
' expect: @nope.com bad
' expect:  3[a][][c]True
' expect:  4book 8
' expect: TrueTrue
' expect: True
' expect:  2
' expect: b2 Stone <Age>
' expect: b3 Quiet
' expect:  37.25
' expect: True 1
' expect:  2
' expect: b2Stone <Age>
' expect: True
' expect:  2
' expect: True 3
' expect: False
' expect: TrueTrue
