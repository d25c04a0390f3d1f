'#Language "OVB-COM"
'#Uses "keeper.cls"
'#Uses "letting_go.cls"
' A Variant set to an object that a call returns holds it, Nothing included, and lets go of what it held before.
' A method that lets go of the last reference to its own object ends it only when the method returns.
Public holder As LettingGo
Public shared As Variant

Function NoObject() As Object
End Function

Function Named(ByVal label As String) As Keeper
    Set Named = New Keeper
    Named.Label = label
End Function

Function AsObject(ByVal label As String) As Object
    Set AsObject = Named(label)
End Function

Function Fresh(ByVal name As String) As LettingGo
    Set Fresh = New LettingGo
    Fresh.Name = name
End Function

Sub Main
    Dim v As Variant, w As Variant, i As Long, total As Long
    v = "text"
    Set v = NoObject()
    Debug.Print TypeName(v) & " " & IsObject(v) & " " & (v Is Nothing)      ' expect: Nothing True True
    v = Array(1, 2)
    Set v = Named("a")
    Debug.Print TypeName(v) & " " & v.Label                                 ' expect: Keeper a
    Set v = NoObject()                                                      ' expect: end of a
    Debug.Print TypeName(v) & " " & IsEmpty(v)                              ' expect: Nothing False
    Set v = AsObject("b")
    Set w = v
    Set v = AsObject("c")
    Debug.Print w.Label & " " & v.Label & " " & (v Is w)                    ' expect: b c False
    Set w = Nothing                                                         ' expect: end of b
    Set v = Nothing                                                         ' expect: end of c
    ' The object that a Variant held ends once the Variant holds the new one.
    Set shared = Fresh("old")
    Set shared = Fresh("new")                                               ' expect: shared now new
    ' expect: end of old

    Set holder = Fresh("n")
    Debug.Print holder.Nested()                                             ' expect: end of n
    ' expect: inner n then n
    Set holder = Fresh("w")
    Debug.Print holder.InWith()                                             ' expect: end of w
    ' expect: with w
    For i = 3 To 0 Step -1
        If i = 3 Then Set holder = Fresh("t")
        total = total + holder.Twice(i)
        Debug.Print i & " " & (holder Is Nothing)
    Next
    ' expect: 3 False
    ' expect: 2 False
    ' expect: 1 False
    ' expect: end of t
    ' expect: 0 True
    Debug.Print "total " & total                                            ' expect: total 12
    On Error Resume Next
    Set holder = Fresh("e")
    holder.ThenFail                                                         ' expect: end of e
    Debug.Print Err.Number & " " & (holder Is Nothing)                      ' expect: 11 True
End Sub
' expect: end of new
