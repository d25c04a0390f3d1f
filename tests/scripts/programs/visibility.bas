'#Language "OVB-COM"
'#Uses "visible_parts.bas"
' Which names of a used module other modules see: each line is checked as the body of a module that uses it (and
' once through a module that does not), and either compiles or gives its error.
Option Explicit

Sub Check(ByVal usesLine As String, ByVal statement As String)
    Dim e As Object, code As String
    code = usesLine & vbCrLf & "Option Explicit" & vbCrLf & "Sub Main" & vbCrLf & "    " & statement & vbCrLf & "End Sub" & vbCrLf
    Set e = MacroCheckThis(code)
    If e Is Nothing Then
        Debug.Print statement; ": fine"
    Else
        Debug.Print statement; ":"; e.Number; " "; Left$(e.Description, InStr(e.Description, vbCr) - 1)
    End If
End Sub

Sub Main
    Const header = "'#Uses ""visible_parts.bas"""
    Dim p As Variant
    For Each p In Array("Debug.Print Uses() + shA + Open_ + Visible", "Dim o As Outer", "Dim s As Shown", "Plain", _
                        "Debug.Print visible_parts.Open_; visible_parts.Uses()", "Debug.Print Shown.shA", _
                        "Debug.Print hiA", "Dim i As Inner", "Dim h As Hidden", "Debug.Print Secret", "Debug.Print modVar", _
                        "Debug.Print privVar", "Debug.Print Keep()", "Debug.Print visible_parts.Secret", _
                        "Debug.Print visible_parts.privVar", "Debug.Print visible_parts.Keep()")
        Check header, p
    Next p
    ' what the used module uses is not seen through it
    Check header, "Debug.Print JournalLimit"
    Check header & vbCrLf & "'#Uses ""journal.bas""", "Debug.Print JournalLimit"
    Check "", "Debug.Print Visible"
    Debug.Print Uses(); Open_
End Sub
' expect: Debug.Print Uses() + shA + Open_ + Visible: fine
' expect: Dim o As Outer: fine
' expect: Dim s As Shown: fine
' expect: Plain: fine
' expect: Debug.Print visible_parts.Open_; visible_parts.Uses(): fine
' expect: Debug.Print Shown.shA: fine
' expect: Debug.Print hiA: 10608 Expecting an existing scalar var.
' expect: Dim i As Inner: 10606 Expecting a valid data type (eg. Integer).
' expect: Dim h As Hidden: 10606 Expecting a valid data type (eg. Integer).
' expect: Debug.Print Secret: 10608 Expecting an existing scalar var.
' expect: Debug.Print modVar: 10608 Expecting an existing scalar var.
' expect: Debug.Print privVar: 10608 Expecting an existing scalar var.
' expect: Debug.Print Keep(): 10608 Expecting an existing scalar var.
' expect: Debug.Print visible_parts.Secret: 10550 Method or property not found.
' expect: Debug.Print visible_parts.privVar: 10550 Method or property not found.
' expect: Debug.Print visible_parts.Keep(): 10558 Private or Friend Property is not accessible.
' expect: Debug.Print JournalLimit: 10608 Expecting an existing scalar var.
' expect: Debug.Print JournalLimit: fine
' expect: Debug.Print Visible: 10608 Expecting an existing scalar var.
' expect:  7 3
