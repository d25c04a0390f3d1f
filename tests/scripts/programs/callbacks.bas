'#Language "OVB-COM"
'#Uses "account.cls"
' Procedures handed around as objects: AddressOf of a module's procedures and of an instance's method, called
' through Invoke, through CallByName and from a dictionary.
Option Explicit
Dim calls As String

Function Square(ByVal n As Long) As Long
    Square = n * n
    calls = calls & "sq" & n & " "
End Function

Sub Note(ByVal s As String)
    calls = calls & "[" & s & "] "
End Sub

Function MapAll(values As Variant, fn As Object) As String
    Dim v As Variant, out As String
    For Each v In values
        out = out & fn.Invoke(v) & ","
    Next
    MapAll = out
End Function

Sub Main
    Dim f As Object, g As Object, d As Object
    Set f = AddressOf Square
    Debug.Print TypeName(f); f.Invoke(7)
    Debug.Print MapAll(Array(1, 2, 3), f)
    Set g = AddressOf Note
    g.Invoke "hello"
    CallByName g, "Invoke", vbMethod, "via callbyname"
    Set d = CreateObject("Scripting.Dictionary")
    d.Add "sq", f
    d.Add "note", g
    d("note").Invoke "from dict"
    Debug.Print d("sq").Invoke(12)
    Dim a As New Account
    a.Owner = "Zed"
    Dim h As Object
    Set h = AddressOf a.Deposit
    h.Invoke 25
    Debug.Print a.Balance
    Debug.Print calls
End Sub
' expect: Delegate 49
' expect: 1,4,9,
' expect:  144
' expect:  25
' expect: sq7 sq1 sq2 sq3 [hello] [via callbyname] [from dict] sq12
' expect: closing Zed
