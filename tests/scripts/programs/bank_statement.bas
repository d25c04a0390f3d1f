'#Language "OVB-COM"
' A fixed-width bank statement: transactions kept as records in a Random file, read back by record number and in
' order, laid out with LSet and RSet into fixed-length columns, amounts and dates through Format, and a ruler mended
' with the Mid statement.
Option Explicit

Type Txn
    Posted As Date
    Memo As String * 12
    Amount As Currency
    Kind As Integer
End Type

Sub Main
    Dim t(1 To 4) As Txn, i As Integer, bal As Currency, f As Integer
    t(1).Posted = #3/1/2024#
    t(1).Memo = "Opening"
    t(1).Amount = 1000
    t(2).Posted = #3/5/2024#
    t(2).Memo = "Groceries and more"
    t(2).Amount = -123.456
    t(3).Posted = #3/9/2024#
    t(3).Memo = "Salary"
    t(3).Amount = 2500.5
    t(4).Posted = #3/31/2024#
    t(4).Memo = "Rent"
    t(4).Amount = -1200
    For i = 1 To 4
        t(i).Kind = IIf(t(i).Amount < 0, 2, 1)
    Next
    Debug.Print "[" & t(2).Memo & "]"; Len(t(2).Memo); t(2).Amount
    ' expect: [Groceries an] 12-123.456

    f = FreeFile
    Open "stmt.dat" For Random As #f Len = Len(t(1))
    Debug.Print Len(t(1))
    ' expect:  30
    For i = 1 To 4
        Put #f, , t(i)
    Next
    Debug.Print LOF(f); Loc(f); Seek(f)
    ' expect:  120 4 5
    Dim r As Txn
    Get #f, 2, r
    Debug.Print r.Memo; "|"; r.Amount; "|"; Format(r.Posted, "yyyy-mm-dd"); "|"; r.Kind; Seek(f)
    ' expect: Groceries an|-123.456|2024-03-05| 2 3
    Close #f

    Dim col1 As String * 10, col2 As String * 14, col3 As String * 12
    Open "stmt.dat" For Random As #f Len = Len(r)
    For i = 1 To LOF(f) \ Len(r)
        Get #f, , r
        bal = bal + r.Amount
        LSet col1 = Format(r.Posted, "mmm d")
        LSet col2 = r.Memo
        RSet col3 = Format(r.Amount, "#,##0.00;(#,##0.00)")
        Debug.Print col1 & col2 & col3 & " " & Format(bal, "Currency")
    Next
    ' expect: Mar 1     Opening           1,000.00 $1,000.00
    ' expect: Mar 5     Groceries an      (123.46) $876.54
    ' expect: Mar 9     Salary            2,500.50 $3,377.04
    ' expect: Mar 31    Rent            (1,200.00) $2,177.04
    Close #f
    Kill "stmt.dat"

    Dim s As String
    s = String(20, "-")
    Mid(s, 5, 3) = "ABCDEF"
    Debug.Print s
    ' expect: ----ABC-------------
    Mid(s, 1) = "xy"
    Debug.Print s
    ' expect: xy--ABC-------------
    Mid$(s, 19, 5) = "123"
    Debug.Print s
    ' expect: xy--ABC-----------12

    Debug.Print Format(-0.5, "0"); " "; Format(2.5, "0"); " "; Format(0.125, "0.00"); " "; Format(1234567.891, "#,##0.00")
    ' expect: -1 3 0.13 1,234,567.89
    Debug.Print Format(0.256, "0%"); " "; Format(0.256, "0.0%"); " "; Format(12345.678, "Scientific"); " "; Format(-3, "Currency")
    ' expect: 26% 25.6% 1.23E+04 ($3.00)
    Debug.Print Format(0, "0.00;(0.00);\z\e\r\o"); " "; Format(-2.5, "0.00;(0.00);zero"); " "; Format(7, "000")
    ' expect: zero (2.50) 007
    Debug.Print Format(#2/29/2024 2:05:09 PM#, "dddd, mmm d, yyyy hh:nn:ss AM/PM")
    ' expect: Thursday, Feb 29, 2024 02:05:09 PM
    Debug.Print Format(#2/29/2024 2:05:09 PM#, "yyyy-mm-dd hh:mm:ss"); " "; Format(#1/2/2024#, "ddd dd/mm/yy")
    ' expect: 2024-02-29 14:05:09 Tue 02/01/24
    Debug.Print Format(1234.5, "Standard"); " "; Format(1234.5, "Fixed"); " "; Format(0.5, "Percent"); " "; Format(5, "Yes/No")
    ' expect: 1,234.50 1234.50 50.00% Yes
    Debug.Print Format("abc", ">@@@@@"); "|"; Format("abc", "!@@@@@"); "|"; Format(Null, "0;-0;z;nul")
    ' expect:   ABC|abc  |nul
End Sub
