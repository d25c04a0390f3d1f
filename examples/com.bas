'#Reference {420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#scrrun.dll#Microsoft Scripting Runtime
'#Language "OVB-COM"
' Counts the words of a text file and reports the repeated ones as XML. The reference above makes the types of the
' Scripting library known, so calls to them are checked when the module is compiled. The regular expression and the
' XML document are plain Objects, whose members are looked up by name while the program runs.
Option Explicit

Dim fso As New FileSystemObject

Sub Main
    Dim path As String
    path = fso.BuildPath(fso.GetSpecialFolder(TemporaryFolder).Path, fso.GetTempName)
    With fso.CreateTextFile(path)
        .WriteLine "The tide comes in, the tide goes out,"
        .WriteLine "and the boats go out with it."
        .Close
    End With
    Debug.Print RepeatedWords(CountWords(path))
    fso.DeleteFile path
End Sub

Function CountWords(path As String) As Dictionary
    Dim counts As New Dictionary, text As TextStream, words As Object, word As Object
    Set words = CreateObject("VBScript.RegExp")
    words.Pattern = "\w+"
    words.Global = True

    Set text = fso.OpenTextFile(path, ForReading)
    Do Until text.AtEndOfStream
        For Each word In words.Execute(text.ReadLine)
            counts(LCase(word.Value)) += 1
        Next
    Loop
    text.Close
    Set CountWords = counts
End Function

Function RepeatedWords(counts As Dictionary) As String
    Dim document As Object, root As Object, word As Variant
    Set document = CreateObject("MSXML2.DOMDocument")
    Set root = document.appendChild(document.createElement("words"))
    For Each word In counts.Keys
        If counts(word) > 1 Then
            With root.appendChild(document.createElement("word"))
                .setAttribute "count", counts(word)
                .Text = word
            End With
        End If
    Next
    RepeatedWords = root.xml
End Function
