'#Language "OVB-COM"
' A loan calculator: monthly payments and an amortisation schedule kept in Currency records, Currency limits and
' rounding, and Decimal against Double precision.
Type Payment
    Number As Integer
    Interest As Currency
    Principal As Currency
    Balance As Currency
End Type

Function MonthlyPayment(ByVal principal As Currency, ByVal yearlyRate As Double, ByVal months As Integer) As Currency
    Dim r As Double
    r = yearlyRate / 12
    If r = 0 Then
        MonthlyPayment = principal / months
    Else
        MonthlyPayment = principal * r / (1 - (1 + r) ^ -months)
    End If
End Function

Sub Schedule(ByVal principal As Currency, ByVal yearlyRate As Double, ByVal months As Integer, rows() As Payment)
    Dim pay As Currency, i As Integer, bal As Currency
    pay = MonthlyPayment(principal, yearlyRate, months)
    ReDim rows(1 To months)
    bal = principal
    For i = 1 To months
        rows(i).Number = i
        rows(i).Interest = Round(bal * yearlyRate / 12, 2)
        rows(i).Principal = pay - rows(i).Interest
        If i = months Then rows(i).Principal = bal
        bal = bal - rows(i).Principal
        rows(i).Balance = bal
    Next
End Sub

Sub Main
    Dim rows() As Payment, i As Integer, totalInterest As Currency
    Debug.Print MonthlyPayment(1000, 0.12, 12); MonthlyPayment(1200, 0, 12)
    Schedule 1000, 0.12, 12, rows
    For i = LBound(rows) To UBound(rows)
        totalInterest = totalInterest + rows(i).Interest
    Next
    Debug.Print rows(1).Interest; rows(1).Principal; rows(12).Balance; totalInterest; UBound(rows)
    Debug.Print Format(rows(6).Balance, "#,##0.00"); TypeName(rows(6).Balance * 2); TypeName(rows(6).Balance * 1.5); TypeName(rows(6).Balance / 2)
    Dim c As Currency
    c = 922337203685477.5807@
    Debug.Print c; c / 10000
    On Error Resume Next
    c = c + 1
    Debug.Print Err.Number
    On Error GoTo 0
    Debug.Print CCur(2.5) \ 1; CCur(3.5) Mod 2; Int(CCur(-0.5)); Fix(CCur(-0.5))
    Dim d As Variant
    d = CDec(1) / CDec(3) * 3
    Debug.Print d; d = 1; CDec(0.1) + CDec(0.2) = CDec(0.3); 0.1 + 0.2 = 0.3
End Sub
' expect:  88.8488 100
' expect:  10 78.8488 0 66.19 12
' expect: 514.93CurrencyDoubleDouble
' expect:  922337203685477.5807 92233720368.5478
' expect:  10062
' expect:  2 0-1 0
' expect:  0.9999999999999999999999999999FalseTrueFalse
