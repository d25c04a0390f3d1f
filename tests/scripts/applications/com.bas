'#Language "OVB-COM"
Option Explicit
' Late-bound COM objects: a dictionary that counts words, regular expressions, text files and an XML document.
Sub Main
    Dim dict As Object, k As Variant, words() As String, w As Variant
    Set dict = CreateObject("Scripting.Dictionary")
    dict.CompareMode = 1
    words = Split("the cat and The dog and THE end", " ")
    For Each w In words
        If dict.Exists(w) Then
            dict(w) = dict(w) + 1
        Else
            dict.Add w, 1
        End If
    Next
    Debug.Print dict.Count
    For Each k In dict.Keys
        Debug.Print k; "="; dict.Item(k)
    Next
    dict.Remove "cat"
    Debug.Print dict.Exists("CAT"); " "; Join(dict.Keys, ",")
    Dim re As Object, m As Object, ms As Object
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "(\d+)-(\d+)"
    re.Global = True
    Set ms = re.Execute("a 10-20 b 3-4")
    Debug.Print ms.Count
    For Each m In ms
        Debug.Print m.Value; " "; m.SubMatches(0); "+"; m.SubMatches(1); "="; CLng(m.SubMatches(0)) + CLng(m.SubMatches(1))
    Next
    Debug.Print re.Replace("a 10-20 b 3-4", "$2..$1"); " "; re.Test("none")
    Dim fso As Object, ts As Object
    Set fso = CreateObject("Scripting.FileSystemObject")
    Set ts = fso.CreateTextFile("fso.txt", True)
    ts.WriteLine "first"
    ts.Write "second"
    ts.Close
    Debug.Print fso.FileExists("fso.txt"); " "; FileLen("fso.txt"); " "; fso.GetExtensionName("x\fso.txt")
    Set ts = fso.OpenTextFile("fso.txt", 1)
    Debug.Print ts.ReadLine; "|"; ts.ReadAll
    ts.Close
    fso.DeleteFile "fso.txt"
    Debug.Print fso.FileExists("fso.txt")
    Dim doc As Object, node As Object
    Set doc = CreateObject("MSXML2.DOMDocument")
    doc.async = False
    Debug.Print doc.loadXML("<r><i n=""1"">a</i><i n=""2"">b</i></r>")
    For Each node In doc.selectNodes("//i")
        Debug.Print node.getAttribute("n"); node.Text
    Next
    On Error Resume Next
    dict.Add "the", 5
    Debug.Print Err.Number <> 0
    Set dict = Nothing
End Sub

' expect:  5
' expect: the= 3
' expect: cat= 1
' expect: and= 2
' expect: dog= 1
' expect: end= 1
' expect: False the,and,dog,end
' expect:  2
' expect: 10-20 10+20= 30
' expect: 3-4 3+4= 7
' expect: a 20..10 b 4..3 False
' expect: True  13 txt
' expect: first|second
' expect: False
' expect: True
' expect: 1a
' expect: 2b
' expect: True
