'#Language "OVB-COM"
Type Tagged
    s As String * 3
    n As Integer
End Type
Declare Sub CopyTagged Lib "kernel32" Alias "RtlMoveMemory" (target As Byte, source As Tagged, ByVal count As Long)
Declare Function ldexp Lib "msvcrt" (ByVal x As Double, ByVal e As Long) As Double
Declare Function Magnitude Lib "msvcrt" Alias "_abs64" (ByVal n As Long) As Huge_
Declare Function ShortMagnitude Lib "msvcrt" Alias "_abs64" (ByVal n As Integer) As Huge_
Declare Function CurrencyMagnitude Lib "msvcrt" Alias "_abs64" (ByVal n As Currency) As Currency
Declare Function wsprintfA Lib "user32" (ByVal buffer As String, ByVal pattern As String, _
    ByVal a As Long, ByVal b As Integer, ByVal c As Byte, ByVal d As Long, ByVal e As Long, _
    ByVal f As Long, ByVal g As Long, ByVal h As Long, ByVal i As Long, ByVal j As String) As Long
Declare Function GetFileAttributes Lib "kernel32" (ByVal path As String) As Long
Declare Sub SetLastError Lib "kernel32" (ByVal code As Long)
Declare Function Truth Lib "msvcrt" Alias "abs" (ByVal n As Long) As Boolean

Sub Main
    Dim t As Tagged, bytes(5) As Byte, i As Long, text As String
    t.s = "ab"
    t.n = 258
    CopyTagged bytes(0), t, 6
    For i = 0 To 5
        text = text & bytes(i) & " "
    Next
    Debug.Print text                                        ' expect: 97 98 32 0 2 1

    ' A Long or an Integer fills its whole word.
    Debug.Print ldexp(1.5, 4) & " " & Magnitude(-7) & " " & ShortMagnitude(-2) ' expect: 24 7 2
    ' A Currency travels as its scaled 64-bit integer.
    Debug.Print CStr(CurrencyMagnitude(-7.25))              ' expect: 7.25
    ' Any word but 0 is True.
    Debug.Print CStr(CInt(Truth(5))) & " " & CStr(CInt(Truth(0))) ' expect: -1 0

    text = Space(60)
    i = wsprintfA(text, "%d %d %d %d %d %d %d %d %d %s", 1, -2, 200, 4, 5, 6, 7, 8, 9, "ten")
    Debug.Print Left(text, i)                               ' expect: 1 -2 200 4 5 6 7 8 9 ten

    i = GetFileAttributes("no such file")
    Debug.Print i & " " & Err.LastDllError                  ' expect: -1 2
    SetLastError 1234
    Debug.Print CStr(Err.LastDllError)                      ' expect: 1234
End Sub
