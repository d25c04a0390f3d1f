'#Language "OVB-COM"
' A log scanner built on the system's automation servers: a regular expression with submatches and back-references
' reads the lines, a case-blind Dictionary counts levels and keeps the last message per module, its keys are
' sorted and renamed, and the summary goes through a text file and back.
Option Explicit

Function SortedKeys(d As Object) As Variant
    Dim k As Variant, i As Long, j As Long, t As Variant
    k = d.Keys
    For i = 1 To UBound(k)
        t = k(i)
        j = i - 1
        Do While j >= 0
            If StrComp(k(j), t, vbTextCompare) <= 0 Then Exit Do
            k(j + 1) = k(j)
            j = j - 1
        Loop
        k(j + 1) = t
    Next
    SortedKeys = k
End Function

Sub Main
    Dim lines As Variant, ln As Variant, re As Object, m As Object, levels As Object, lastByModule As Object
    lines = Array("2024-03-05 10:00:01 INFO  [net] connected to host-1", _
                  "2024-03-05 10:00:07 warn  [disk] 91% full", _
                  "garbage line", _
                  "2024-03-05 10:01:00 ERROR [NET] timeout after 30s", _
                  "2024-03-05 10:02:13 info  [Auth] user ann logged in", _
                  "2024-03-05 10:03:59 Error [disk] write failed")
    Set re = CreateObject("VBScript.RegExp")
    re.Pattern = "^(\d{4})-(\d\d)-(\d\d) (\d\d:\d\d:\d\d) +(\w+) +\[(\w+)\] (.*)$"
    re.IgnoreCase = True
    Set levels = CreateObject("Scripting.Dictionary")
    levels.CompareMode = vbTextCompare
    Set lastByModule = CreateObject("Scripting.Dictionary")
    lastByModule.CompareMode = vbTextCompare
    Dim bad As Long
    For Each ln In lines
        If re.Test(ln) Then
            Set m = re.Execute(ln)(0)
            levels(m.SubMatches(4)) = levels(m.SubMatches(4)) + 1
            lastByModule(m.SubMatches(5)) = m.SubMatches(3) & " " & m.SubMatches(6)
        Else
            bad = bad + 1
        End If
    Next
    Dim k As Variant
    For Each k In SortedKeys(levels)
        Debug.Print UCase$(k); "="; levels(k); " ";
    Next
    Debug.Print "bad="; bad
    For Each k In SortedKeys(lastByModule)
        Debug.Print LCase$(k); ": "; lastByModule.Item(k)
    Next
    Debug.Print levels.Exists("INFO"); levels.Exists("debug"); lastByModule.Count; levels.Count
    lastByModule.Key("disk") = "storage"
    Debug.Print lastByModule.Exists("disk"); lastByModule.Exists("STORAGE"); Join(SortedKeys(lastByModule), ",")
    Dim items As Variant
    items = levels.Items
    Debug.Print UBound(items) + 1; items(0) + items(1) + items(2)

    re.Pattern = "(\w+)@(\w+)"
    re.Global = True
    Debug.Print re.Replace("ann@home and bob@work", "$2:$1")
    re.Pattern = "^\s+|\s+$"
    Debug.Print "["; re.Replace("   padded text  ", ""); "]"
    re.Global = False
    re.Pattern = "\d+"
    Debug.Print re.Replace("a1b22c333", "#"); " "; re.Execute("x 12 y 345").Count
    re.Global = True
    Dim mc As Object, total As Long, one As Object
    Set mc = re.Execute("x 12 y 345 z 6")
    For Each one In mc
        total = total + CLng(one.Value)
    Next
    Debug.Print mc.Count; total; mc(1).FirstIndex; mc(1).Length; mc.Item(2).Value

    Dim fso As Object, ts As Object, path As String, back As String
    Set fso = CreateObject("Scripting.FileSystemObject")
    path = fso.BuildPath(CurDir, "summary.txt")
    Set ts = fso.OpenTextFile(path, 2, True)
    For Each k In SortedKeys(levels)
        ts.WriteLine k & vbTab & levels(k)
    Next
    ts.Close
    Set ts = fso.OpenTextFile(path, 8)
    ts.Write "end"
    ts.Close
    Set ts = fso.OpenTextFile(path)
    back = ts.ReadAll
    ts.Close
    Debug.Print Replace(Replace(back, vbTab, "->"), vbCrLf, " / "); " "; fso.GetFile(path).Size = Len(back)
    fso.DeleteFile path
    Debug.Print fso.FileExists(path); Dir(path) = ""
End Sub
' expect: ERROR= 2 INFO= 2 WARN= 1 bad= 1
' expect: auth: 10:02:13 user ann logged in
' expect: disk: 10:03:59 write failed
' expect: net: 10:01:00 timeout after 30s
' expect: TrueFalse 3 3
' expect: FalseTrueAuth,net,storage
' expect:  3 5
' expect: home:ann and work:bob
' expect: [padded text]
' expect: a#b22c333  1
' expect:  3 363 7 36
' expect: ERROR->2 / INFO->2 / warn->1 / end True
' expect: FalseTrue
