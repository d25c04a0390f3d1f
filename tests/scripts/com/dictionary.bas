'#Language "OVB-COM"
'#Uses "counter.cls"
Dim calls As Long

Function CountedKey()
    calls = calls + 1
    CountedKey = "a"
End Function

Sub Main
    Dim d As Object, outer, inner, pairs As String
    Set d = CreateObject("Scripting.Dictionary")
    Debug.Print TypeName(d)                     ' expect: IDictionary
    d.Add "a", 10
    d.Add Item:="v", Key:="n"
    Debug.Print d("n") & d!n                    ' expect: vv
    d.Key("n") = "m"
    Debug.Print d.Keys(1)                       ' expect: m

    d.Item(CountedKey()) -= 3
    Debug.Print d("a") & " " & calls            ' expect: 7 1

    For Each outer In d
        For Each inner In d
            pairs = pairs & outer & inner & " "
        Next
    Next
    Debug.Print pairs                           ' expect: aa am ma mm

    ' An instance that has been through a server is still the engine's own.
    Dim stored As New Counter, back As Counter
    stored.Count = 5
    d.Add "c", stored
    Set back = d("c")
    Debug.Print (back Is stored) & " " & back.Count & " " & TypeName(d("c"))    ' expect: True 5 Counter
    Set back = d                                ' error: (10080)
End Sub
