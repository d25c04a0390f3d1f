'#Language "OVB-COM"
'#Uses "listener.cls"
Sub Exchange(o As Object)
    Set o = CreateObject("Scripting.Dictionary")
End Sub

Sub Renew(item As Listener)
    Set item = New Listener
End Sub

Sub Main
    Dim typed As Listener, untyped As Object
    Renew untyped
    Set typed = untyped
    Debug.Print TypeName(typed)                     ' expect: Listener

    On Error Resume Next
    Exchange untyped
    Set typed = untyped
    Debug.Print Err.Number & " " & TypeName(typed)  ' expect: 10080 Listener
    Err.Clear
    Renew untyped
    Debug.Print CStr(Err.Number)                    ' expect: 10080

    ' What comes back without the variable's interface is lost.
    Exchange typed
    typed.Bonus = 1
    Debug.Print CStr(Err.Number)                    ' expect: 10094
End Sub
