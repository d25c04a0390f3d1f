'#Language "OVB-COM"
'#Uses "made_slot.bas"
'#Uses "plain_made.cls"
'#Uses "started_made.cls"
'#Uses "spawner.cls"
' New of a class module, over and over. The new object is whole before the one it replaces ends, and that one's
' terminator already finds the new object in the variable. Objects that an initialiser begins, objects kept
' elsewhere, and objects handed to a dictionary end in the same order.
Sub Replaced()
    Dim i As Long
    For i = 1 To 3
        Set Slot = New PlainMade
        Slot.Label = "n" & i
        Slot.Add i
    Next ' expect: end of n1 1, the slot holds '' 0
    ' expect: end of n2 2, the slot holds '' 0
    Set Slot = Nothing ' expect: end of n3 3, the slot is empty
End Sub

Sub Locals()
    Dim a As PlainMade, i As Long, k As Long, total As Long
    Quiet = True
    For i = 1 To 500
        Set a = New PlainMade
        For k = 1 To 4
            a.Add k
        Next
        total = total + a.Count
        If a.Label <> "" Then total = -1
    Next
    Debug.Print CStr(total) ' expect: 5000
    Quiet = False
    Dim kept(1 To 3) As PlainMade
    For i = 1 To 3
        Set a = New PlainMade ' expect: end of  10, the slot is empty
        a.Label = "a" & i
        a.Add i
        Set kept(i) = a
    Next
End Sub
' expect: end of a1 1, the slot is empty
' expect: end of a2 2, the slot is empty
' expect: end of a3 3, the slot is empty

Sub Identities()
    Dim a As PlainMade, b As PlainMade, c As PlainMade
    Set a = New PlainMade
    Set b = New PlainMade
    Set c = a
    a.Label = "a"
    b.Label = "b"
    Debug.Print (a Is b) & " " & (c Is a) & " " & (a Is Nothing) & " " & TypeName(a) & " " & (TypeOf b Is PlainMade) ' expect: False True False PlainMade True
    Dim o As Object
    Set o = b
    Debug.Print (o Is b) & " " & TypeName(o) & " " & o.Label ' expect: True PlainMade b
    Set o = Nothing
    Set b = New PlainMade ' expect: end of b 0, the slot is empty
    Set b = Nothing ' expect: end of  0, the slot is empty
    Set b = a
    Set a = Nothing
    Set c = Nothing
    Debug.Print "a is held by b" ' expect: a is held by b
    Set b = New PlainMade ' expect: end of a 0, the slot is empty
    b.Label = "b"
End Sub ' expect: end of b 0, the slot is empty

' A variable As Object takes the new objects, and a function's too.
Sub Untyped()
    Dim o As Object, i As Long
    For i = 1 To 3
        Set o = New PlainMade
        o.Label = "o" & i
    Next ' expect: end of o1 0, the slot is empty
    ' expect: end of o2 0, the slot is empty
    Debug.Print TypeName(o) & " " & (TypeOf o Is PlainMade) & " " & o.Label ' expect: PlainMade True o3
    Set o = Made("f") ' expect: end of o3 0, the slot is empty
    Debug.Print o.Label ' expect: f
    Set o = Nothing ' expect: end of f 0, the slot is empty
End Sub

Function Made(ByVal label As String) As PlainMade
    Set Made = New PlainMade
    Made.Label = label
End Function

' A dictionary, outside the engine, holds its own references through the objects' COM identity.
Sub Held()
    Dim a As PlainMade, items As Object
    Set items = CreateObject("Scripting.Dictionary")
    Set a = New PlainMade
    a.Label = "c1"
    items.Add "first", a
    Set a = New PlainMade
    a.Label = "c2"
    items.Add "second", a
    Set a = Nothing
    Debug.Print items.Count & " " & items("first").Label & " " & TypeName(items("second")) ' expect: 2 c1 PlainMade
    Set a = items("first")
    items.Remove "first"
    Debug.Print "c1 is still held " & (a Is items("second")) ' expect: c1 is still held False
    Set a = Nothing ' expect: end of c1 0, the slot is empty
    items.Remove "second" ' expect: end of c2 0, the slot is empty
End Sub

' An initialiser runs before the object that the new one replaces ends; one that fails leaves the variable as it was.
Sub Initialised()
    Dim s As StartedMade, i As Long
    For i = 1 To 3
        Set s = New StartedMade
    Next
    ' expect: start of s1
    ' expect: start of s2
    ' expect: end of s1
    ' expect: start of s3
    ' expect: end of s2
    StartRefused = True
    On Error Resume Next
    Set s = New StartedMade
    Debug.Print Err.Number & " " & Err.Description & " " & s.Label & " " & StartCount ' expect: 1001 refused s3 3
    On Error GoTo 0
    StartRefused = False
End Sub ' expect: end of s3

' Each element gets one object, however the statement is run.
Sub Elements()
    Dim items(1 To 2) As PlainMade, i As Long
    For i = 1 To 2
        Set items(i) = New PlainMade
        items(i).Label = "e" & i
    Next
    Debug.Print items(1).Label & items(2).Label ' expect: e1e2
    Erase items
    ' expect: end of e1 0, the slot is empty
    ' expect: end of e2 0, the slot is empty
End Sub

' Objects made and let go of while another ends, inside its terminator; the next ones start empty.
Sub Nested()
    Dim s As Spawner, i As Long
    Set s = New Spawner
    s.Label = "t"
    s.Depth = 2
    Set s = Nothing ' expect: end of t++
    ' expect: end of t+
    ' expect: end of t
    For i = 1 To 2
        Set s = New Spawner
        Debug.Print "[" & s.Label & "] " & s.Depth ' expect: [] 0
        s.Label = "r" & i
    Next ' expect: end of r1
    ' expect: [] 0
End Sub ' expect: end of r2

Sub Main
    Replaced
    Locals
    Identities
    Untyped
    Held
    Initialised
    Elements
    Nested
    Debug.Print "done" ' expect: done
End Sub
