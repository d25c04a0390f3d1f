'#Language "OVB.NET"
Imports System.IO
Imports Failure = System.InvalidOperationException

Sub Main
    Dim stream As Integer = FreeFile()
    FileOpen(stream, "lines.txt", OpenMode.Output)
    PrintLine(stream, "first")
    Dim second As Object = "second"
    PrintLine(stream, second)
    FileClose(stream)
    FileOpen(stream, "lines.txt", OpenMode.Input)
    Do Until EOF(stream)
        Debug.Print(LineInput(stream))
    Loop
    FileClose(stream)
    ' expect: first
    ' expect: second

    Try
        FileOpen(stream, "absent.txt", OpenMode.Input)
    Catch ex As IOException
        Debug.Print(TypeName(ex))           ' expect: FileNotFoundException
    End Try
    Debug.Print(TypeName(New Failure))      ' expect: InvalidOperationException

    Dim prices As Object = CreateObject("Scripting.Dictionary")
    prices.Add("tea", 3)
    prices.Item("milk") = 2
    prices("tea") += 1
    Debug.Print(prices.Count & " " & prices("tea") & " " & prices.Exists("rum")) ' expect: 2 4 False
    For Each key As String In prices.Keys
        Debug.Print(key)
    Next
    ' expect: tea
    ' expect: milk
End Sub
