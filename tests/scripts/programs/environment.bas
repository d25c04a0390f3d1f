'#Language "OVB-COM"
' The environment of a script: its arguments and variables, folders walked with Dir, attributes, dates, renames, a
' program started with Shell and waited for through the system, and the errors of each routine.
Option Explicit
Declare Function OpenProcess Lib "kernel32" (ByVal access As Long, ByVal inherit As Long, ByVal pid As Long) As PortInt
Declare Function WaitForSingleObject Lib "kernel32" (ByVal h As PortInt, ByVal ms As Long) As Long
Declare Function GetExitCodeProcess Lib "kernel32" (ByVal h As PortInt, code As Long) As Long
Declare Function CloseHandle Lib "kernel32" (ByVal h As PortInt) As Long

Function RunAndWait(cmd As String) As Long
    Dim pid As Double, h As PortInt, code As Long
    pid = Shell(cmd, vbHide)
    h = OpenProcess(&H100000 Or &H400, 0, pid)
    If h = 0 Then
        RunAndWait = -1
        Exit Function
    End If
    WaitForSingleObject h, 60000
    GetExitCodeProcess h, code
    CloseHandle h
    RunAndWait = code
End Function

Function ListDir(pattern As String, Optional attrs As Integer = vbNormal) As String
    Dim name As String, all As String
    name = Dir(pattern, attrs)
    Do While name <> ""
        If name <> "." And name <> ".." Then all = all & name & ";"
        name = Dir
    Loop
    ListDir = all
End Function

Sub Main
    Dim i As Long, found As Boolean, home As String
    Debug.Print Command
    Debug.Print Len(Environ("PATH")) > 0; Environ("NO_SUCH_VARIABLE_X") = ""
    i = 1
    Do While Environ(i) <> ""
        If UCase(Left(Environ(i), 5)) = "PATH=" Then found = True
        i = i + 1
    Loop
    Debug.Print found; i > 3
    home = CurDir
    MkDir "alpha"
    MkDir "alpha\beta"
    Open "alpha\one.txt" For Output As #1
    Print #1, "1"
    Close #1
    Open "alpha\two.dat" For Binary As #1
    i = 12345
    Put #1, , i
    Close #1
    FileCopy "alpha\one.txt", "alpha\beta\copy.txt"
    Debug.Print ListDir("alpha\*.*"); " | "; ListDir("alpha\*", vbDirectory)
    Debug.Print ListDir("alpha\*.txt"); " | "; ListDir("alpha\beta\"); " | "; ListDir("alpha\zz*")
    ChDir "alpha"
    Debug.Print LCase(CurDir) = LCase(home & "\alpha"); FileLen("two.dat"); GetAttr("beta") = vbDirectory
    SetAttr "one.txt", vbReadOnly + vbHidden
    Debug.Print GetAttr("one.txt") And (vbReadOnly Or vbHidden); ListDir("*.txt"); " | "; ListDir("*.txt", vbHidden)
    SetAttr "one.txt", vbArchive
    Debug.Print GetAttr("one.txt")
    Debug.Print Abs(DateDiff("s", FileDateTime("one.txt"), Now)) < 120; VarType(FileDateTime("one.txt"))
    Name "two.dat" As "beta\moved.dat"
    Debug.Print ListDir("beta\*")
    ChDir ".."
    Debug.Print RunAndWait("cmd /c echo shelled> alpha\shell.txt& exit 3")
    Dim textLine As String
    Open "alpha\shell.txt" For Input As #2
    Line Input #2, textLine
    Close #2
    Debug.Print "["; textLine; "]"
    On Error Resume Next
    RmDir "alpha"
    Debug.Print "rmdir full"; Err.Number
    Err.Clear
    FileLen "alpha\none.txt"
    Debug.Print "filelen missing"; Err.Number
    Err.Clear
    ChDir "no\such\dir"
    Debug.Print "chdir missing"; Err.Number
    Err.Clear
    i = Shell("no_such_program_xyz.exe")
    Debug.Print "shell missing"; Err.Number
    Err.Clear
    On Error GoTo 0
    Dim f As Variant
    For Each f In Split("alpha\beta\copy.txt alpha\beta\moved.dat alpha\one.txt alpha\shell.txt")
        Kill f
    Next
    RmDir "alpha\beta"
    RmDir "alpha"
    Debug.Print Dir("alpha", vbDirectory) = ""
End Sub
' args: some args here
' expect: some args here
' expect: TrueTrue
' expect: TrueTrue
' expect: one.txt;two.dat; | beta;one.txt;two.dat;
' expect: one.txt; | copy.txt; |
' expect: True 4True
' expect:  3 | one.txt;
' expect:  32
' expect: True 7
' expect: copy.txt;moved.dat;
' expect:  3
' expect: [shelled]
' expect: rmdir full 10104
' expect: filelen missing 10051
' expect: chdir missing 10100
' expect: shell missing 10120
' expect: True
