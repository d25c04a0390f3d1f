'#Language "OVB-COM"
Sub Outcome
    Debug.Print CStr(Err.Number)
    Err.Clear
End Sub

Sub Main
    Dim d As Object, files As Object, pattern As Object, o As Object, x
    Set d = CreateObject("{EE09B103-97E0-11CF-978F-00A02463E06F}")
    Set files = GetObject("", "Scripting.FileSystemObject")
    Set pattern = CreateObject("VBScript.RegExp")
    d.Add "k", 1

    On Error Resume Next
    d.Nope
    Outcome     ' expect: 10091
    d.Add "only"
    Outcome     ' expect: 10097
    d.Add Nope:=1
    Outcome     ' expect: 10099
    d.Add "k", 2
    Outcome     ' expect: 457
    pattern.Global = "x"
    Outcome     ' expect: 10080
    Set x = files.GetFile("nosuch.txt")
    Outcome     ' expect: 53
    o.Add 1
    Outcome     ' expect: 10094

    Set o = CreateObject("")
    Outcome     ' expect: 10095
    Set o = CreateObject("No.Such")
    Outcome     ' expect: 10095
    Set o = CreateObject("{5D0C7A10-61B4-4E0B-9C57-2F1A8E6B3CFF}")
    Outcome     ' expect: 10092
    Set o = GetObject(, "Scripting.Dictionary")
    Outcome     ' expect: 10096
    Set o = GetObject("nosuch.xyz")
    Outcome     ' expect: 10093
    Set o = GetObject("nosuch.xyz", "Scripting.Dictionary")
    Outcome     ' expect: 10093
End Sub
