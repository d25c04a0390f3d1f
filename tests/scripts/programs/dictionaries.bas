'#Language "OVB-COM"
'#Uses "account.cls"
' Dictionaries as a script uses them: compare modes, keys of several types, arrays, objects and other dictionaries as
' items, records holding objects, objects passed ByRef and replaced; a class with events reached by CallByName.
Option Explicit
Type Entry
    name As String
    tags As Object
    score As Double
End Type
Dim WithEvents watched As Account
Dim changes As Long

Sub watched_Changed(ByVal amount As Currency)
    changes = changes + 1
End Sub

Sub Accounts
    Dim d As Object, k As Variant, a As Account
    Set d = CreateObject("Scripting.Dictionary")
    d.CompareMode = vbTextCompare
    d.Add "Alpha", 1
    Debug.Print d.Exists("ALPHA"); d("alpha")
    d(10) = "ten"
    d("10") = "string ten"
    Debug.Print d.Count; d(10); " "; d("10")
    d.Item("beta") = Array(1, 2, 3)
    Debug.Print UBound(d("beta")); d("beta")(2)
    d.Add "acct", New Account
    d("acct").Owner = "Ann"
    Debug.Print TypeName(d("acct")); " "; d("acct").Owner
    Dim inner As Object
    Set inner = CreateObject("Scripting.Dictionary")
    inner.Add "x", 1
    d.Add "nested", inner
    d("nested")("y") = 2
    Debug.Print d("nested").Count; inner("y")
    Dim items As Variant
    items = d.Items
    Debug.Print VarType(items); LBound(items); UBound(items)
    For Each k In d
        Debug.Print TypeName(k); " "; k; " "; TypeName(d(k))
    Next
    d.Remove "ALPHA"
    On Error Resume Next
    d.Remove "nothing"
    Debug.Print "remove missing"; Err.Number
    Err.Clear
    On Error GoTo 0
    Debug.Print Join(Array(d.Count, d.Exists("alpha")), ",")
    d.RemoveAll

    Set a = New Account
    Set watched = a
    a.Owner = "Bob"
    a.Deposit 100
    a.Deposit 50.5
    Debug.Print a.Withdraw(500); a.Withdraw(20); a.Balance; changes
    CallByName a, "Owner", vbLet, "Robert"
    Debug.Print CallByName(a, "Owner", vbGet); CallByName(a, "Balance", vbGet)
    CallByName a, "Deposit", vbMethod, 9.5
    Debug.Print a.Balance; a.History.Count; a.History(3)
    On Error Resume Next
    a.Deposit -5
    Debug.Print Err.Number - vbObjectError; Err.Description; " "; Err.Source
    Err.Clear
    CallByName a, "Deposit", vbMethod, 0
    Debug.Print Err.Number - vbObjectError
    Err.Clear
    On Error GoTo 0
    Dim o As Object
    On Error Resume Next
    Set o = CreateObject("Excel.NoSuchApp")
    Debug.Print "create"; Err.Number; o Is Nothing
    Err.Clear
    On Error GoTo 0
    Set o = GetObject("", "Scripting.Dictionary")
    o.Add 1, 1
    Debug.Print TypeName(o); o.Count
    Set watched = Nothing
    Set a = Nothing
    Debug.Print "done"
End Sub


Function MakeIndex(words As Variant) As Object
    Dim d As Object, w As Variant, key As String
    Set d = CreateObject("Scripting.Dictionary")
    For Each w In words
        key = LCase(Left(w, 1))
        If Not d.Exists(key) Then d.Add key, CreateObject("Scripting.Dictionary")
        d(key)(w) = Len(w)
    Next
    Set MakeIndex = d
End Function

Sub Bump(ByRef o As Object, ByVal k As String)
    o(k) = o(k) + 1
End Sub

Sub Replace2(o As Object)
    Set o = CreateObject("Scripting.Dictionary")
    o.Add "fresh", True
End Sub

Function Lookup(d As Object, k As String) As Variant
    On Error GoTo Missing
    If Not d.Exists(k) Then Err.Raise 5, "Lookup", "No key " & k
    Lookup = d(k)
    Exit Function
Missing:
    Lookup = "<" & Err.Description & ">"
End Function

Sub Lookups
    Dim idx As Object, k As Variant, inner As Object, line As String
    Set idx = MakeIndex(Split("apple Avocado banana blueberry cherry apple"))
    For Each k In idx.Keys
        Set inner = idx(k)
        line = k & ":"
        Dim w As Variant
        For Each w In inner.Keys
            line = line & " " & w & "=" & inner(w)
        Next
        Debug.Print line
    Next
    With idx
        Debug.Print .Count; .Item("b").Count; .Exists("z")
        With .Item("a")
            Debug.Print .Count; .Item("Avocado")
        End With
    End With
    Dim entries(1 To 3) As Entry, i As Long
    For i = 1 To 3
        entries(i).name = "e" & i
        Set entries(i).tags = CreateObject("Scripting.Dictionary")
        entries(i).tags.Add "id", i * 10
        entries(i).score = i / 4
    Next
    Dim copy As Entry
    copy = entries(2)
    copy.tags.Add "shared", 1
    Debug.Print entries(2).tags.Count; copy.tags Is entries(2).tags; copy.score
    Dim objs() As Object
    ReDim objs(1)
    Set objs(0) = entries(1).tags
    ReDim Preserve objs(3)
    Set objs(3) = idx
    Debug.Print objs(0)("id"); objs(1) Is Nothing; objs(3).Count; TypeName(objs(2))
    Dim counter As Object
    Set counter = CreateObject("Scripting.Dictionary")
    Bump counter, "x"
    Bump counter, "x"
    Debug.Print counter("x")
    Dim keep As Object
    Set keep = counter
    Replace2 counter
    Debug.Print counter.Count; counter.Exists("fresh"); keep("x"); keep Is counter
    Debug.Print IsObject(keep); VarType(keep); TypeOf keep Is Object
    Debug.Print Lookup(keep, "x"); " "; Lookup(keep, "y")
    Dim dd As Object
    Set dd = CreateObject("Scripting.Dictionary")
    dd.Add #1/2/2024#, "date key"
    dd.Add 2.5, "double key"
    Debug.Print dd(#1/2/2024#); " "; dd(2.5); " "; dd.Exists(DateSerial(2024, 1, 2))
    Dim arr As Variant
    dd("list") = Array(1, 2, 3)
    arr = dd("list")
    arr(0) = 99
    Debug.Print dd("list")(0); arr(0)
    Dim v As Variant
    Set v = dd
    Debug.Print v.Count; v("list")(2); IsObject(v)
    On Error Resume Next
    Debug.Print dd("missing key") = Empty; dd.Count
    Err.Clear
    Dim fso As Object
    Set fso = CreateObject("Scripting.FileSystemObject")
    fso.GetFile "nope.txt"
    Debug.Print Err.Number; Len(Err.Description) > 0
    Err.Clear
End Sub

Sub Main
    Accounts
    Lookups
End Sub
' expect: True 1
' expect:  3ten string ten
' expect:  2 3
' expect: Account Ann
' expect:  2 2
' expect:  8204 0 5
' expect: String Alpha Long
' expect: Long  10 String
' expect: String 10 String
' expect: String beta Variant()
' expect: String acct Account
' expect: String nested IDictionary
' expect: remove missing 32811
' expect: 5,False
' expect: FalseTrue 130.5 3
' expect: Robert 130.5
' expect:  140 4-20
' expect:  1Deposit must be positive Account
' expect:  1
' expect: create 10095True
' expect: IDictionary 1
' expect: closing Robert
' expect: done
' expect: closing Ann
' expect: a: apple=5 Avocado=7
' expect: b: banana=6 blueberry=9
' expect: c: cherry=6
' expect:  3 2False
' expect:  2 7
' expect:  2True 0.5
' expect:  10True 3Nothing
' expect:  2
' expect:  1True 2False
' expect: True 9True
' expect:  2 <No key y>
' expect: date key double key True
' expect:  1 99
' expect:  3 3True
' expect: True 4
' expect:  53True
