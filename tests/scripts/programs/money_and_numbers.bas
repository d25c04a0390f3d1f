'#Language "OVB-COM"
' Money and measurements: a loan schedule in Currency, invoice totals in Decimal, statistics over Doubles, rounding
' tables for the conversion functions, integer division of every sign, powers, and the arithmetic errors trapped
' inside a helper that reports them.
Option Explicit

Type Stats
    Count As Long
    Mean As Double
    StdDev As Double
    Median As Double
    Low As Double
    High As Double
End Type

Function Describe(values() As Double) As Stats
    Dim r As Stats, i As Long, j As Long, t As Double, n As Long, sum As Double, sq As Double
    Dim sorted() As Double
    n = UBound(values) - LBound(values) + 1
    ReDim sorted(1 To n)
    For i = 1 To n
        sorted(i) = values(LBound(values) + i - 1)
    Next
    For i = 2 To n
        t = sorted(i)
        j = i - 1
        Do While j >= 1
            If sorted(j) <= t Then Exit Do
            sorted(j + 1) = sorted(j)
            j = j - 1
        Loop
        sorted(j + 1) = t
    Next
    For i = 1 To n
        sum = sum + sorted(i)
    Next
    r.Count = n
    r.Mean = sum / n
    For i = 1 To n
        sq = sq + (sorted(i) - r.Mean) ^ 2
    Next
    r.StdDev = Sqr(sq / n)
    If n Mod 2 = 1 Then
        r.Median = sorted((n + 1) \ 2)
    Else
        r.Median = (sorted(n \ 2) + sorted(n \ 2 + 1)) / 2
    End If
    r.Low = sorted(1)
    r.High = sorted(n)
    Describe = r
End Function

Function Try(ByVal what As String) As String
    Dim v As Variant
    On Error GoTo Failed
    v = Eval(what)
    Try = TypeName(v) & " " & CStr(v)
    Exit Function
Failed:
    Try = "error " & Err.Number
End Function

Function Checked(ByVal a As Integer, ByVal b As Integer, ByVal op As String) As String
    Dim r As Integer
    On Error GoTo Overflowed
    Select Case op
        Case "+": r = a + b
        Case "-": r = a - b
        Case "*": r = a * b
        Case "\": r = a \ b
        Case Else: Err.Raise 5, "Checked", "Unknown operator " & op
    End Select
    Checked = CStr(r)
    Exit Function
Overflowed:
    Checked = "#" & Err.Number & IIf(Err.Number = 5, " " & Err.Description, "")
End Function

Sub Main
    ' A loan of 1000 at 1% a month, paid back at 100 a month; the interest is rounded to the cent.
    Dim balance As Currency, interest As Currency, paid As Currency, total As Currency, months As Integer
    balance = 1000
    Do While balance > 0
        months = months + 1
        interest = Round(balance * 0.01@, 2)
        total = total + interest
        paid = 100
        If balance + interest < paid Then paid = balance + interest
        balance = balance + interest - paid
        If months = 1 Or balance = 0 Then Debug.Print months; interest; paid; balance
    Loop
    Debug.Print "months"; months; " interest"; total; " "; TypeName(total)
    Debug.Print 100@ / 3; 200@ / 3; -7@ \ 2; 7@ \ 2; 2.5@ * 3; CCur(1) / 8; Round(2.345@, 2); Round(2.355@, 2)

    ' Invoice lines in Decimal keep every digit.
    Dim lines As Variant, ln As Variant, net As Variant, vat As Variant
    lines = Array(Array("widget", 3, "19.99"), Array("gadget", 7, "0.15"), Array("gizmo", 1, "1234.565"))
    net = CDec(0)
    For Each ln In lines
        net = net + ln(1) * CDec(ln(2))
    Next
    vat = net * CDec("0.19")
    Debug.Print net; " "; vat; " "; Round(vat, 2); " "; Round(net + vat, 2); " "; TypeName(vat)
    Debug.Print CDec("0.1") * 3 = CDec("0.3"); CDec(1) / 7; " "; CDec(2) / 3; " "; Int(CDec("-2.5")); Fix(CDec("-2.5")); Round(CDec("1350"), 0)

    ' Statistics over measurements.
    Dim data(4 To 11) As Double, s As Stats
    data(4) = 2: data(5) = 4: data(6) = 4: data(7) = 4: data(8) = 5: data(9) = 5: data(10) = 7: data(11) = 9
    s = Describe(data)
    Debug.Print s.Count; s.Mean; s.StdDev; s.Median; s.Low; s.High

    ' Rounding: the conversion functions and Round take halves to the even neighbour; Int goes down, Fix to zero.
    Dim x As Variant, row As String
    For Each x In Array(-2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 2.6, -2.6)
        row = row & CInt(x) & "/" & CLng(x) & "/" & Round(x) & "/" & Int(x) & "/" & Fix(x) & " "
    Next
    Debug.Print RTrim(row)
    Debug.Print CByte(254.5); CByte(253.5); CInt("12.5"); CLng(" 13.5 "); Round(2.675, 2); Round(-0.125, 2); Round(1234.5678, 3)

    ' Integer division and remainders of every sign, in Integer, Long, Double and Currency.
    Dim a As Variant, b As Variant
    row = ""
    For Each a In Array(7, -7)
        For Each b In Array(2, -2)
            row = row & a & "\" & b & "=" & (a \ b) & " " & a & " Mod " & b & "=" & (a Mod b) & "; "
        Next
    Next
    Debug.Print row
    Debug.Print 7.6 \ 2; 8.5 \ 2; 9.5 Mod 4; -9.5 Mod 4; 2147483647 Mod 10; TypeName(7.6 \ 2); TypeName(7& Mod 2)
    Debug.Print 2 ^ 10; 2 ^ -2; (-2) ^ 3; 0 ^ 0; 4 ^ 0.5; 10 ^ 15; TypeName(2 ^ 2); -3 ^ 2; 2 ^ 3 ^ 2

    ' Integer arithmetic that overflows, and the errors of other arithmetic.
    Debug.Print Checked(32767, 1, "+"); " "; Checked(-32768, 1, "-"); " "; Checked(200, 200, "*"); " "; Checked(-32768, -1, "\"); " "; Checked(1, 0, "\"); " "; Checked(1, 1, "^")
    Debug.Print Try("1 / 0"); " | "; Try("0 / 0"); " | "; Try("CInt(32767.5)"); " | "; Try("CByte(-1)"); " | "; Try("CLng(""2147483648"")")
    Debug.Print Try("CCur(""922337203685477.5807"")"); " | "; Try("CCur(922337203685478#)"); " | "; Try("CDec(""79228162514264337593543950336"")")
    Debug.Print Try("32767 + 1"); " | "; Try("2147483647 + 1"); " | "; Try("CInt(200) * CInt(200)"); " | "; Try("CByte(200) + CByte(100)"); " | "; Try("1E+308 * 10")
    Debug.Print Try("Sqr(-1)"); " | "; Try("Log(0)"); " | "; Try("Abs(CInt(-32768))"); " | "; Try("-CLng(-2147483648)"); " | "; Try("CCur(1) / 0"); " | "; Try("CDec(1) \ 0")

    ' The same mistakes in compiled code, trapped where they happen.
    Dim v As Variant, zero As Integer, i200 As Integer, b200 As Byte, most As Long, small As Integer
    i200 = 200: b200 = 200: most = 2147483647: small = 32767
    On Error Resume Next
    v = 1 / zero
    Debug.Print "1/0"; Err.Number
    Err.Clear
    v = 5 \ zero
    Debug.Print "5\0"; Err.Number
    Err.Clear
    v = i200 * i200
    Debug.Print "Integer product"; Err.Number
    Err.Clear
    v = b200 + CByte(100)
    Debug.Print "Byte sum"; Err.Number
    Err.Clear
    v = most + 1
    Debug.Print "Long sum"; Err.Number
    Err.Clear
    v = small + 1&
    Debug.Print "Long and Integer"; Err.Number; TypeName(v); v
    v = CInt(most)
    Debug.Print "CInt"; Err.Number
    Err.Clear
    v = Mid$("abc", zero)
    Debug.Print "Mid"; Err.Number
    Err.Clear
    v = Space$(zero - 1)
    Debug.Print "Space"; Err.Number
    Err.Clear
    v = Sqr(zero - 4)
    Debug.Print "Sqr"; Err.Number
    Err.Clear
    v = MonthName(13 + zero)
    Debug.Print "MonthName"; Err.Number
    Err.Clear
    Debug.Print Len(Mid$("abc", 2)); CInt(2.5) * CInt(3); Sqr(16); 10 \ 4
End Sub
' expect:  1 10 100 910
' expect:  11 0.58 58.98 0
' expect: months 11 interest 58.98 Currency
' expect:  33.3333333333333 66.6666666666667-3 3 7.5 0.125 2.34 2.36
' expect:  1295.585  246.16115  246.16  1541.75 Decimal
' expect: True 0.1428571428571428571428571429  0.6666666666666666666666666667 -3-2 1350
' expect:  8 5 2 4.5 2 9
' expect: -2/-2/-2/-3/-2 -2/-2/-2/-2/-1 0/0/0/-1/0 0/0/0/0/0 2/2/2/1/1 2/2/2/2/2 3/3/3/2/2 -3/-3/-3/-3/-2
' expect:  254 254 12 14 2.68-0.12 1234.568
' expect: 7\2=3 7 Mod 2=1; 7\-2=-3 7 Mod -2=1; -7\2=-3 -7 Mod 2=-1; -7\-2=3 -7 Mod -2=-1;
' expect:  4 4 2-2 7LongLong
' expect:  1024 0.25-8 1 2 1E+15Double-9 64
' expect: #10062 #10062 #10062 #10062 #10061 #5 Unknown operator ^
' expect: error 10061 | error 10060 | error 10062 | error 10062 | error 10062
' expect: Currency 922337203685477.5807 | error 10062 | error 10062
' expect: Long 32768 | error 10062 | Long 40000 | Integer 300 | error 10062
' expect: error 10060 | error 10060 | Long 32768 | Double 2147483648 | error 10061 | error 10061
' expect: 1/0 10061
' expect: 5\0 10061
' expect: Integer product 10062
' expect: Byte sum 10062
' expect: Long sum 10062
' expect: Long and Integer 0Long 32768
' expect: CInt 10062
' expect: Mid 10619
' expect: Space 10620
' expect: Sqr 10060
' expect: MonthName 10620
' expect:  2 6 4 2
