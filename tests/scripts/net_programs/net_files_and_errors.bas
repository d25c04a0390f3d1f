'#Language "OVB.NET"
Structure Rec
    Public Id As Integer
    Public Score As Double
End Structure

Function SafeDivide(ByVal a As Integer, ByVal b As Integer) As String
    On Error GoTo Failed
    Return CStr(a \ b)
Failed:
    Return "error " & Err.Number & ": " & Err.Description
End Function

Sub Inner()
    Err.Raise(5001, "Inner", "inner failed")
End Sub

Function Outer() As String
    On Error GoTo Handler
    Inner()
    Return "not reached"
Handler:
    Return Err.Number & " " & Err.Source & " " & Err.Description
End Function

Function Retry() As Integer
    Dim attempts As Integer = 0
    On Error GoTo Again
Try1:
    attempts += 1
    If attempts < 3 Then Err.Raise(9)
    Return attempts
Again:
    Resume Try1
End Function

Sub Main()
    Dim path As String = "data.txt"
    Dim f As Integer = FreeFile()
    FileOpen(f, path, OpenMode.Output)
    WriteLine(f, "alpha", 1, True)
    WriteLine(f, "beta, gamma", 2.5, False)
    PrintLine(f, "plain text line")
    FileClose(f)
    Debug.Print(FileLen(path) & " " & Dir(path) & " [" & Dir("nothing*.zzz") & "]")

    FileOpen(f, path, OpenMode.Input)
    Dim s As String = ""
    Dim n As Double
    Dim b As Boolean
    Input(f, s)
    Input(f, n)
    Input(f, b)
    Debug.Print(s & "|" & n & "|" & b)
    Input(f, s)
    Input(f, n)
    Input(f, b)
    Debug.Print(s & "|" & n & "|" & b)
    Debug.Print(LineInput(f) & " " & EOF(f))
    FileClose(f)

    FileOpen(f, path, OpenMode.Append)
    PrintLine(f, "appended")
    FileClose(f)
    Dim count As Integer = 0
    FileOpen(f, path, OpenMode.Input)
    Do Until EOF(f)
        LineInput(f)
        count += 1
    Loop
    FileClose(f)
    Debug.Print("lines " & count)
    Kill(path)
    Debug.Print("[" & Dir(path) & "]")

    Debug.Print(SafeDivide(7, 2) & " / " & SafeDivide(1, 0))
    Debug.Print(Outer())
    Debug.Print(Retry())

    On Error Resume Next
    Dim z As Integer = 0
    Dim q As Integer = 10 \ z
    Debug.Print("after " & Err.Number)
    Err.Clear()
    Kill("no_such_file.txt")
    Debug.Print("kill " & Err.Number)
    On Error GoTo 0

    Dim dict As Object = CreateObject("Scripting.Dictionary")
    Dim words() As String = "the cat and the dog and the bird".Split(" "c)
    For Each w As String In words
        If dict.Exists(w) Then
            dict(w) = dict(w) + 1
        Else
            dict.Add(w, 1)
        End If
    Next
    Dim keys() As Object = dict.Keys
    Dim report As String = ""
    For i As Integer = 0 To dict.Count - 1
        report &= keys(i) & "=" & dict(keys(i)) & " "
    Next
    Debug.Print(report.Trim())

    Dim re As Object = CreateObject("VBScript.RegExp")
    re.Pattern = "(\d+)-(\d+)"
    re.Global = True
    Dim matches As Object = re.Execute("10-20, 3-4 and 55-66")
    Debug.Print(matches.Count & " " & matches(1).SubMatches(0) & " " & re.Replace("a 1-2 b", "$2:$1") & " " & re.Test("none"))

    Dim fso As Object = CreateObject("Scripting.FileSystemObject")
    Dim ts As Object = fso.CreateTextFile("fso.txt", True)
    ts.WriteLine("one")
    ts.WriteLine("two")
    ts.Close()
    Debug.Print(fso.FileExists("fso.txt") & " " & fso.GetFile("fso.txt").Size & " " & fso.GetExtensionName("a\b.txt"))
    ts = fso.OpenTextFile("fso.txt", 1)
    Debug.Print(ts.ReadAll().Replace(vbCrLf, "/"))
    ts.Close()
    fso.DeleteFile("fso.txt")

    Dim xml As Object = CreateObject("MSXML2.DOMDocument")
    xml.async = False
    Debug.Print(xml.loadXML("<root><item id=""1"">A</item><item id=""2"">B</item></root>"))
    Dim nodes As Object = xml.selectNodes("//item")
    Debug.Print(nodes.length & " " & nodes(1).getAttribute("id") & " " & xml.documentElement.firstChild.text)
    FileRoutines()
End Sub
Structure Entry
    Public Id As Integer
    Public Amount As Double
    Public Flag As Boolean
End Structure

Enum Level
    Low = 1
    Middle
    High = 10
End Enum

Const Limit As Integer = 3
Public Total As Double

Function DescribeLevel(ByVal l As Level) As String
    Select Case l
        Case Level.Low : Return "low"
        Case Level.Middle : Return "middle"
        Case Else : Return "high " & CInt(l)
    End Select
End Function

Sub FileRoutines()
    Dim f As Integer = FreeFile()
    FileOpen(f, "text.txt", OpenMode.Output)
    Print(f, "a", "b")
    PrintLine(f, 3)
    PrintLine(f, "c", "d")
    WriteLine(f, "q", 4.5, #1/2/2024#)
    FileClose(f)
    FileOpen(f, "text.txt", OpenMode.Input)
    Debug.Print("[" & LineInput(f) & "]")
    Debug.Print("[" & LineInput(f) & "]")
    Dim a As String = "", b As Double, c As Date
    Input(f, a)
    Input(f, b)
    Input(f, c)
    Debug.Print(a & b & " " & Year(c) & " " & Loc(f) & " " & LOF(f) & " " & EOF(f))
    FileClose(f)
    FileOpen(f, "text.txt", OpenMode.Binary)
    Debug.Print(InputString(f, 3) & "|" & Seek(f))
    FileClose(f)
    Rename("text.txt", "moved.txt")
    Debug.Print(Dir("*.txt") & " " & FileLen("moved.txt"))
    Kill("moved.txt")
    Debug.Print(DescribeLevel(Level.Low) & " " & DescribeLevel(Level.Middle) & " " & DescribeLevel(Level.High) & " " & Level.Middle)
    Debug.Print(Val("12abc") & " " & Val("&H1F") & " " & Hex(255) & " " & Oct(8) & " " & Str(5) & "|" & CStr(1.5E+20) & " " & CStr(0.000001))
End Sub
' expect: 62 data.txt []
' expect: alpha|1|True
' expect: beta, gamma|2.5|False
' expect: plain text line True
' expect: lines 4
' expect: []
' expect: 3 / error 10061: Divide by zero.
' expect: 5001 Inner inner failed
' expect:  3
' expect: after 10061
' expect: kill 10101
' expect: the=3 cat=1 and=2 dog=1 bird=1
' expect: 3 3 a 2:1 b False
' expect: True 10 txt
' expect: one/two/
' expect: True
' expect: 2 2 A
' expect: [ab 3]
' expect: [cd]
' expect: q4.5 2024 0 30 True
' expect: ab |4
' expect: moved.txt 30
' expect: low middle high 10 2
' expect: 12 31 FF 10  5|1.5E+20 1E-06
