'#Language "OVB-COM"
'#Uses "greeting.bas"
' args: big world
Sub Main
    Debug.Print Greeting(Command)   ' expect: Hello, big world!
End Sub
