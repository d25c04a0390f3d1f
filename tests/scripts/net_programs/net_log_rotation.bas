'#Language "OVB.NET"
' A log rotation: lines appended to a log in a folder of its own, rotated by size with Rename, kept copies
' counted with Dir, a summary written with Print and Write, and read back field by field.
Const Folder As String = "logs"

Sub AppendLine(ByVal text As String)
    Dim f As Integer = FreeFile()
    FileOpen(f, Folder & "\app.log", OpenMode.Append)
    PrintLine(f, text)
    FileClose(f)
    If FileLen(Folder & "\app.log") > 60 Then Rotate()
End Sub

Sub Rotate()
    For i As Integer = 3 To 1 Step -1
        Dim older As String = Folder & "\app." & i & ".log"
        If Dir(older) <> "" Then
            If i = 3 Then
                Kill(older)
            Else
                Rename(older, Folder & "\app." & (i + 1) & ".log")
            End If
        End If
    Next
    Rename(Folder & "\app.log", Folder & "\app.1.log")
End Sub

Function CountFiles(ByVal pattern As String) As Integer
    Dim n As Integer = 0
    Dim name As String = Dir(pattern)
    Do While name <> ""
        n += 1
        name = Dir()
    Loop
    Return n
End Function

Sub Main()
    If Dir(Folder, vbDirectory) = "" Then MkDir(Folder)
    For i As Integer = 1 To 11
        AppendLine("entry " & i.ToString("00") & " " & New String("x"c, i))
    Next
    Debug.Print(CountFiles(Folder & "\*.log") & " " & FileLen(Folder & "\app.log") & " " & (GetAttr(Folder) And vbDirectory) & " " & TypeName(FileDateTime(Folder & "\app.log")))
    Dim f As Integer = FreeFile()
    FileOpen(f, Folder & "\app.1.log", OpenMode.Input)
    Dim first As String = LineInput(f)
    Dim count As Integer = 1
    Do Until EOF(f)
        LineInput(f)
        count += 1
    Loop
    FileClose(f)
    Debug.Print(first & " | " & count)

    FileOpen(f, Folder & "\summary.txt", OpenMode.Output)
    Print(f, "files", CountFiles(Folder & "\app*.log"))
    PrintLine(f)
    WriteLine(f, "size", FileLen(Folder & "\app.1.log"), #1/2/2024#, True, 2.5)
    Write(f, "end")
    FileClose(f)
    FileOpen(f, Folder & "\summary.txt", OpenMode.Input)
    Dim header As String = LineInput(f)
    Dim label As String = "", size As Long, day As Date, flag As Boolean, ratio As Double
    Input(f, label)
    Input(f, size)
    Input(f, day)
    Input(f, flag)
    Input(f, ratio)
    Dim last As String = ""
    Input(f, last)
    Debug.Print("[" & header & "] " & label & " " & size & " " & Format(day, "yyyy-MM-dd") & " " & flag & " " & ratio & " " & last & " " & EOF(f))
    FileClose(f)
    FileCopy(Folder & "\summary.txt", Folder & "\copy.txt")
    Debug.Print(FileLen(Folder & "\copy.txt") = FileLen(Folder & "\summary.txt"))
    Dim leftOver As String = Dir(Folder & "\*.*")
    Do While leftOver <> ""
        Kill(Folder & "\" & leftOver)
        leftOver = Dir(Folder & "\*.*")
    Loop
    RmDir(Folder)
    Debug.Print("[" & Dir(Folder, vbDirectory) & "]")
End Sub
' expect: 3 43 16 Date
' expect: entry 06 xxxxxx | 4
' expect: [files 3] size 74 2024-01-02 True 2.5 end True
' expect: True
' expect: []
