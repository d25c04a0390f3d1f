'#Language "OVB.NET"
' Late-bound COM from the dialect: a case-blind Dictionary counted and walked, RegExp matches and replacement,
' FileSystemObject paths; structures in a Random file with Put and Get; the routine forms PrintLine, WriteLine,
' LineInput and Input; Kill and Eval.
Structure Rec
    Public Id As Integer
    Public Amount As Double
    Public Code As String
End Structure
Sub Main
    Dim d As Object = CreateObject("Scripting.Dictionary")
    d.CompareMode = 1
    For Each w As String In "b a c A b d".Split(" "c)
        If d.Exists(w) Then d(w) = d(w) + 1 Else d.Add(w, 1)
    Next
    Dim line As String = ""
    For Each k As Object In d.Keys
        line &= k & "=" & d(k) & " "
    Next
    Debug.Print(line & d.Count)
    Dim re As Object = CreateObject("VBScript.RegExp")
    re.Pattern = "(\d+)-(\d+)"
    re.Global = True
    Dim ms As Object = re.Execute("1-2, 30-40 and 500-6")
    Dim sum As Integer = 0
    For Each m As Object In ms
        sum += CInt(m.SubMatches(0)) * CInt(m.SubMatches(1))
    Next
    Debug.Print(ms.Count & " " & sum & " " & re.Replace("a 1-2 b", "$2:$1"))
    Dim fso As Object = CreateObject("Scripting.FileSystemObject")
    Dim p As String = fso.BuildPath(CurDir(), "recs.dat")
    Dim ch As Integer = FreeFile()
    FileOpen(ch, p, OpenMode.Random, , , 18)
    Dim r As Rec
    For i As Integer = 1 To 3
        r.Id = i
        r.Amount = i * 1.5
        r.Code = "C" & i
        Put(ch, i, r)
    Next
    FileClose(ch)
    Debug.Print(FileLen(p) & " " & fso.FileExists(p))
    ch = FreeFile()
    FileOpen(ch, p, OpenMode.Random, , , 18)
    Dim back As Rec
    Get(ch, 2, back)
    FileClose(ch)
    Debug.Print(back.Id & " " & back.Amount & " [" & back.Code & "]")
    FileOpen(1, p, OpenMode.Output)
    PrintLine(1, "alpha", 42)
    WriteLine(1, "x,y", 3.5, True)
    FileClose(1)
    FileOpen(1, p, OpenMode.Input)
    Dim a As String = LineInput(1)
    Dim s As String = ""
    Dim v As Double
    Dim b As Boolean
    Input(1, s)
    Input(1, v)
    Input(1, b)
    FileClose(1)
    Debug.Print("[" & a & "] " & s & " " & v & " " & b)
    Kill(p)
    Debug.Print(Eval("6 * 7") & " " & fso.FileExists(p))
End Sub
' expect: b=2 a=2 c=1 d=1 4
' expect: 3 4202 a 2:1 b
' expect: 52 True
' expect: 2 3 [C2]
' expect: [alpha 42] x,y 3.5 True
' expect: 42 False
