'#Language "OVB-COM"
'#Uses "deep_node.cls"
' Calls that go down thousands deep, across several blocks of call frame memory: frames that hold Strings and objects
' among light ones, Variants that come to own a String, an error handled three calls up, an object let go of deep
' inside its own calls, and End from the bottom.
Public Held As Node
Public Terminated As Long

' A light function that, every 50 levels, calls one whose frame holds a String and an object.
Function Mixed(ByVal n As Long) As Long
    Dim a As Long, v As Variant
    a = n
    v = n * 2
    If n = 0 Then
        Mixed = 0
    ElseIf n Mod 50 = 0 Then
        Mixed = Heavy(n - 1) + 1
    Else
        Mixed = Mixed(n - 1) + CLng(v) - a - n + 1
    End If
End Function

Function Heavy(ByVal n As Long) As Long
    Dim s As String, o As Node
    s = "x" & CStr(n)
    Set o = New Node
    o.Value = n
    Heavy = Mixed(n) + Len(s) - Len(CStr(o.Value)) - 1
End Function

' A Variant local that comes to hold a String, deep in recursion.
Function Words(ByVal n As Long) As Variant
    Dim v As Variant
    If n = 0 Then
        Words = ""
    Else
        v = Words(n - 1)
        If n Mod 1000 = 0 Then v = v & "k"
        Words = v
    End If
End Function

Function Raise(ByVal n As Long, ByVal at As Long) As Long
    Dim v As Variant
    v = n
    If n = at Then Err.Raise 1234, , "deep " & CStr(n)
    Raise = Raise(n + 1, at) + v
End Function

Function Catch3(ByVal at As Long) As String
    On Error GoTo failed
    Catch3 = CStr(Step1(at))
    Exit Function
failed:
    Catch3 = CStr(Err.Number) & " " & Err.Description & " then " & CStr(Mixed(3000))
End Function
Function Step1(ByVal at As Long) As Long
    Step1 = Step2(at) + 1
End Function
Function Step2(ByVal at As Long) As Long
    Step2 = Raise(0, at) + 1
End Function

Function Ending(ByVal n As Long) As Long
    Dim v As Variant
    v = n
    If n = 0 Then
        Debug.Print "ending " & CStr(Terminated)
        End
    End If
    Ending = Ending(n - 1) + v
End Function

Sub Main
    Dim i As Long, total As Long
    Debug.Print CStr(Mixed(20000))       ' expect: 20000
    For i = 1 To 3
        total = total + Mixed(5000)
    Next
    Debug.Print CStr(total)              ' expect: 15000
    Debug.Print CStr(Terminated)         ' expect: 700
    Debug.Print CStr(Len(Words(20000)))  ' expect: 20
    Debug.Print Catch3(5000)             ' expect: 1234 deep 5000 then 3000
    Debug.Print Catch3(1)                ' expect: 1234 deep 1 then 3000
    Debug.Print Catch3(-1)               ' expect: 10062 Overflow. then 3000
    Dim n As Node
    Set n = New Node
    n.Value = 7
    Debug.Print CStr(n.Sum(10000))       ' expect: 50005007
    Set Held = New Node
    Held.Value = 100
    Debug.Print CStr(Held.DropDeep(3000)) & " " & CStr(Held Is Nothing) & " " & CStr(Terminated) ' expect: 3100 True 881
    Set n = Nothing
    Debug.Print CStr(Terminated)         ' expect: 882
    Debug.Print CStr(Ending(10000))
    ' expect: ending 882
End Sub
