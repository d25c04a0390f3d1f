'#Language "OVB.NET"
' Enums and structures declared public in another module: flag enums combined with Or, And and Not, enum
' values in Select Case and arithmetic, CType to an enum, structures nested, copied and boxed.
'#Uses "rights.bas"
Function Describe(ByVal lv As Level) As String
    Select Case lv
        Case Level.Low : Return "low"
        Case Level.Normal, Level.High : Return "usual"
        Case Is >= Level.Critical : Return "critical"
    End Select
    Return "unknown " & CInt(lv)
End Function

Function Rights(ByVal a As Access) As String
    Dim parts As String = ""
    If Can(a, Access.Read) Then parts &= "r" Else parts &= "-"
    If Can(a, Access.Write) Then parts &= "w" Else parts &= "-"
    If Can(a, Access.Execute) Then parts &= "x" Else parts &= "-"
    Return parts
End Function

Sub Main()
    Debug.Print(Access.All & " " & Level.Normal & " " & Level.High & " " & Level.Critical & " " & TypeName(Access.Read))
    Dim it As Item
    it.Name = "report"
    it.Rights = Access.Read
    it.Priority = Level.High
    it.Box.Width = 2.5
    it.Box.Height = 4
    it.Rights = Grant(it.Rights, Access.Write)
    Debug.Print(it.Name & " " & Rights(it.Rights) & " " & Describe(it.Priority) & " " & Area(it.Box))
    it.Rights = it.Rights And Not Access.Read
    it.Priority += 8
    Debug.Print(Rights(it.Rights) & " " & Describe(it.Priority) & " " & Describe(Level.Critical + 5) & " " & Describe(CType(3, Level)))
    Dim items(3) As Item
    For i As Integer = 0 To 3
        items(i).Name = "item" & i
        items(i).Rights = CType(i * 2 + 1, Access)
        items(i).Box.Width = i
        items(i).Box.Height = i + 1
    Next
    Dim writable As Integer = 0
    Dim total As Double = 0
    For Each x As Item In items
        If Can(x.Rights, Access.Write) Then writable += 1
        total += Area(x.Box)
    Next
    Debug.Print(writable & " " & total & " " & Rights(items(3).Rights) & " " & Area(items(2).Box))
    Dim lv As Level = Level.Low
    lv = lv + 1
    Debug.Print(lv & " " & (lv = Level.Normal) & " " & (Level.High > Level.Low))
    Dim copy As Item = items(1)
    copy.Box.Width = 100
    Debug.Print(items(1).Box.Width & " " & copy.Box.Width)
    Dim s As Size
    s.Width = 3 : s.Height = 3
    Dim boxed As Object = s
    Debug.Print(boxed.Width * boxed.Height & " " & TypeName(boxed))
End Sub
' expect: 7 0 1 10 Integer
' expect: report rw- usual 10
' expect: -w- unknown 9 critical unknown 3
' expect: 2 20 rwx 6
' expect: 0 True True
' expect: 1 100
' expect: 9 Size
