'#Language "OVB.NET"
' Operators on Objects are chosen by what the operands hold.
Sub Show(value As Object)
    Debug.Print(TypeName(value) & " " & value.ToString())
End Sub

Sub Swap(ByRef first As Object, ByRef second As Object)
    Dim held As Object = first
    first = second
    second = held
End Sub

Sub Main
    Dim o As Object = 5
    o += 2
    Show(o)                     ' expect: Integer 7
    Show(o / 2)                 ' expect: Double 3.5
    Show(o \ 2)                 ' expect: Integer 3
    Show(o Mod 4)               ' expect: Integer 3
    Show(-o Mod 2.25)           ' expect: Double -0.25
    Show(2 ^ o)                 ' expect: Double 128
    Show(-o << 1)               ' expect: Integer -14
    Show(o And 5 Or 8 Xor 1)    ' expect: Integer 12
    Show(Not o)                 ' expect: Integer -8
    Show(o * 1000000000)        ' expect: Long 7000000000
    Show(o + "1")               ' expect: Double 8
    Show(o & "1")               ' expect: String 71
    Show(o > 6 AndAlso o < "10") ' expect: Boolean True
    Show(o + Nothing)           ' expect: Integer 7
    Show(CDec(o) / 8)           ' expect: Decimal 0.875
    Show(Hex(o * 37) & Str(o) & Sgn(o)) ' expect: String 103 71
    Show(o / 0)                 ' expect: Double Infinity

    Dim text As Object = "abc"
    Show(text + text)           ' expect: String abcabc
    Show(text Like "a?[a-c]")   ' expect: Boolean True
    Show(UCase(text) & Len(text) & Asc(text)) ' expect: String ABC397

    Dim copy As Object = o
    copy *= 2
    Swap(o, copy)
    Debug.Print(o & " " & copy) ' expect: 14 7

    Dim none As Object
    Debug.Print(IsNothing(none) & " " & (none Is Nothing) & " " & (o IsNot Nothing)) ' expect: True True True
    Dim zero As Integer = none
    Debug.Print(zero & "[" & none & "]") ' expect: 0[]
    Debug.Print(IsDBNull(DBNull.Value) & " " & IsReference(text) & " " & IsReference(o)) ' expect: True True False
    Debug.Print(SystemTypeName("Long") & " " & VbTypeName("System.Int16") & " " & VarType(o)) ' expect: System.Int64 Short 3

    Select Case o
    Case 1 To 9: Debug.Print("small")
    Case Is > 9: Debug.Print("large") ' expect: large
    End Select
    For o = 1 To 3
        zero += o
    Next
    If o Then Debug.Print(zero & " " & o) ' expect: 6 4
    o = text * 2                ' error: (10080) Type mismatch.
End Sub
