'#Language "OVB-COM"
Declare Sub NoLibrary Lib "no_such_library" ()
Declare Sub NoEntry Lib "kernel32" ()
Declare Sub NoOrdinal Lib "kernel32" Alias "#65000" ()

Sub Main
    Debug.Print "compiled"                  ' expect: compiled
    On Error Resume Next
    NoLibrary
    Debug.Print CStr(Err.Number)            ' expect: 10040
    Err.Clear
    NoEntry
    Debug.Print CStr(Err.Number)            ' expect: 10041
    Err.Clear
    NoOrdinal
    Debug.Print CStr(Err.Number)            ' expect: 10041
End Sub
