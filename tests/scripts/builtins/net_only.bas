'#Language "OVB.NET"
Sub Main
    Dim s As String = "abc"
    Debug.Print("[" & LSet(s, 5) & "][" & RSet(s, 5) & "][" & RSet(s, 2) & "]") ' expect: [abc  ][  abc][ab]
    Debug.Print(StrDup(2, s) & GetChar(s, 3))   ' expect: aac
    Debug.Print(ErrorToString(10062))           ' expect: Overflow.
    Debug.Print(CStr(StrPtr(s)))                ' error: (10902)
End Sub
