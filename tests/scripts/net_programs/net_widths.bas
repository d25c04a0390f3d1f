'#Language "OVB.NET"
' Integer widths: typed results and overflow of each width, Objects that widen instead, shifts, compound
' assignments, hexadecimal, conversions with banker's rounding, Decimal and Single precision.
Sub Show(ByVal label As String, ByVal v As Object)
    Debug.Print(label & " " & TypeName(v) & " " & CStr(v))
End Sub

Function Checked(ByVal label As String, ByVal a As Object, ByVal b As Object, ByVal op As String) As String
    Try
        Select Case op
            Case "+" : Return label & " " & TypeName(a + b) & " " & (a + b)
            Case "-" : Return label & " " & TypeName(a - b) & " " & (a - b)
            Case "*" : Return label & " " & TypeName(a * b) & " " & (a * b)
        End Select
    Catch ex As OverflowException
        Return label & " overflow"
    End Try
    Return "?"
End Function

Sub Main()
    Dim sb As SByte = -128
    Dim b As Byte = 255
    Dim sh As Short = -32768
    Dim us As UShort = 65535
    Dim i As Integer = Integer.MinValue
    Dim ui As UInteger = UInteger.MaxValue
    Dim l As Long = Long.MinValue
    Dim ul As ULong = ULong.MaxValue
    Show("sb", sb) : Show("b", b) : Show("sh", sh) : Show("us", us)
    Show("i", i) : Show("ui", ui) : Show("l", l) : Show("ul", ul)
    Show("sb+b", sb + b)
    Show("us+sh", CShort(1) + CUShort(1))
    Show("ui-1", ui - 1UI)
    Show("ul-1", ul - 1UL)
    Show("i\2", i \ 2)
    Show("-i", -CLng(i))
    Show("b*2", CByte(100) * CByte(2))
    Debug.Print(Checked("byte", CByte(200), CByte(100), "+"))
    Debug.Print(Checked("sbyte", CSByte(-100), CSByte(100), "-"))
    Debug.Print(Checked("short", CShort(300), CShort(300), "*"))
    Debug.Print(Checked("ushort", CUShort(0), CUShort(1), "-"))
    Debug.Print(Checked("uint", CUInt(0), CUInt(1), "-"))
    Debug.Print(Checked("ulong", 0UL, 1UL, "-"))
    Debug.Print(Checked("long", Long.MaxValue, 1L, "+"))
    Debug.Print(Checked("int", Integer.MaxValue, 1, "+"))
    Try
        sb = -sb
    Catch ex As OverflowException
        Debug.Print("neg sbyte overflow")
    End Try
    Try
        i = -i
    Catch ex As OverflowException
        Debug.Print("neg int overflow")
    End Try
    Try
        i = Integer.MinValue \ -1
    Catch ex As OverflowException
        Debug.Print("div overflow")
    End Try
    Dim x As Integer = 7
    x <<= 3 : Debug.Print(x)
    x >>= 1 : Debug.Print(x)
    x \= 5 : Debug.Print(x)
    x = x ^ 2 : Debug.Print(x)
    x -= 20 : x *= -3 : Debug.Print(x)
    Debug.Print((-16 >> 2) & " " & (CUInt(4000000000UI) >> 4) & " " & (1 << 33) & " " & (CByte(1) << 9) & " " & (1L << 40))
    Debug.Print(Hex(-1) & " " & Hex(CShort(-1)) & " " & Hex(CByte(255)) & " " & Hex(-1L) & " " & Oct(8) & " " & Hex(ul))
    Debug.Print(&HFF & " " & &HFFFFFFFF & " " & &H7FFFFFFFFFFFFFFF & " " & &O17 & " " & &HFFS & " " & TypeName(&HFFUS))
    Debug.Print(CInt(2.5) & " " & CInt(-2.5) & " " & CInt(3.5) & " " & CLng(-0.5) & " " & CByte(254.5) & " " & CShort(-1.5))
    Debug.Print(Fix(-7.9) & " " & Int(-7.1) & " " & Round(2.5) & " " & Round(-2.5) & " " & Round(1.005, 2))
    Dim d As Decimal = 10D / 3D
    Debug.Print(d & " " & (d * 3D) & " " & Decimal.Truncate(d) & " " & (10D \ 3D) & " " & (10D Mod 3D) & " " & CDec(1.1) + 2.2D)
    Dim f As Single = 16777216.0F
    Debug.Print((f + 1.0F) & " " & TypeName(f + 1) & " " & TypeName(f + 1.0) & " " & CSng(0.1) & " " & (0.1F = 0.1))
    Debug.Print((7 / 2) & " " & TypeName(7 / 2) & " " & (7 \ 2) & " " & TypeName(7L \ 2) & " " & (-7 Mod 3) & " " & TypeName(CByte(7) \ CByte(2)))
    Try
        Dim zero As Integer = 0
        Debug.Print(1 \ zero)
    Catch ex As DivideByZeroException
        Debug.Print("int div zero")
    End Try
    Try
        Dim z2 As Integer
        Debug.Print(5 Mod z2)
    Catch ex As DivideByZeroException
        Debug.Print("mod zero")
    End Try
    Debug.Print(CULng("18446744073709551615") & " " & CLng("-9223372036854775808") & " " & CUInt("4294967295"))
End Sub

' expect: sb SByte -128
' expect: b Byte 255
' expect: sh Short -32768
' expect: us UShort 65535
' expect: i Integer -2147483648
' expect: ui UInteger 4294967295
' expect: l Long -9223372036854775808
' expect: ul ULong 18446744073709551615
' expect: sb+b Short 127
' expect: us+sh Short 2
' expect: ui-1 UInteger 4294967294
' expect: ul-1 ULong 18446744073709551614
' expect: i\2 Integer -1073741824
' expect: -i Long 2147483648
' expect: b*2 Byte 200
' expect: byte Short 300
' expect: sbyte Short -200
' expect: short Integer 90000
' expect: ushort Integer -1
' expect: uint Long -1
' expect: ulong Decimal -1
' expect: long Decimal 9223372036854775808
' expect: int Long 2147483648
' expect: neg sbyte overflow
' expect: neg int overflow
' expect: div overflow
' expect:  56
' expect:  28
' expect:  5
' expect:  25
' expect: -15
' expect: -4 250000000 2 2 1099511627776
' expect: FFFFFFFF FFFF FF FFFFFFFFFFFFFFFF 10 FFFFFFFFFFFFFFFF
' expect: 255 -1 9223372036854775807 15 255 UShort
' expect: 2 -2 4 0 254 -2
' expect: -7 -8 2 -2 1
' expect: 3.3333333333333333333333333333 10 3 3 1 3.3
' expect: 1.677722E+07 Single Double 0.1 False
' expect: 3.5 Double 3 Long -1 Byte
' expect: int div zero
' expect: mod zero
' expect: 18446744073709551615 -9223372036854775808 4294967295
