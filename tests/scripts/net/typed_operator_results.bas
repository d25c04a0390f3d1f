'#Language "OVB.NET"
' An operator with a result type of its own gives that type whatever its operand is: a literal, a variable or any
' other expression. A number that is not negative prints with a blank in front.
Sub Main()
    Dim s As String = "a"
    Dim k As Integer = 3
    Debug.Print(Asc(s))                                     ' expect:  97
    Debug.Print(Asc("a"))                                   ' expect:  97
    Debug.Print(Asc(s & ""))                                ' expect:  97
    Debug.Print(Val("7"))                                   ' expect:  7
    Debug.Print(CInt("5"))                                  ' expect:  5
    Debug.Print(-CInt("5"))                                 ' expect: -5
    Debug.Print(Asc("a") + 1)                               ' expect:  98
    Debug.Print(k + CInt("1"))                              ' expect:  4
    Debug.Print(Sqr(Len(s)))                                ' expect:  1
    Debug.Print(TypeName(Asc("a")) & " " & TypeName(Val("7")) & " " & TypeName(CInt("5")))
    ' expect: Integer Double Integer
    Debug.Print(Chr(65) & ChrW(66))                         ' expect: AB
End Sub
