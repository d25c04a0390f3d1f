'#Language "OVB-COM"
' Formatting a price list and a statement: column layout with RSet and LSet, number formats with sections, scaling,
' percentages and exponents, text formats with placeholders, and the named formats.
Option Explicit

Type Product
    Code As String * 6
    Name As String
    Price As Currency
    Qty As Long
    Discount As Double
End Type

Function Cell(ByVal text As String, ByVal width As Integer, ByVal right As Boolean) As String
    Dim s As String
    s = Space$(width)
    If right Then
        RSet s = text
    Else
        LSet s = text
    End If
    Cell = s
End Function

Sub Main
    Dim items(1 To 3) As Product, i As Integer, total As Currency, line As Currency
    items(1).Code = "A-1": items(1).Name = "Widget": items(1).Price = 19.99: items(1).Qty = 1200: items(1).Discount = 0.05
    items(2).Code = "B-22": items(2).Name = "Gadget, large": items(2).Price = 1234.5: items(2).Qty = 3: items(2).Discount = 0
    items(3).Code = "C-333x9": items(3).Name = "Gizmo": items(3).Price = 0.35: items(3).Qty = 25000: items(3).Discount = 0.125
    For i = 1 To 3
        With items(i)
            line = .Price * .Qty * (1 - .Discount)
            total = total + line
            Debug.Print "|"; .Code; "|"; Cell(.Name, 10, False); "|"; Cell(Format(.Price, "#,##0.00"), 9, True); "|"; Cell(Format(.Qty, "#,##0"), 7, True); "|"; Cell(Format(.Discount, "0.0%;;\-"), 6, True); "|"; Cell(Format(line, "#,##0.00"), 10, True); "|"
        End With
    Next
    Debug.Print "|"; Cell("Total", 43, False); "|"; Cell(Format(total, "$#,##0.00"), 10, True); "|"

    Debug.Print Format(-1234.5, "#,##0.00;(#,##0.00)"); " "; Format(0, "#,##0.00;(#,##0.00);\-"); " "; Format(-5, "0;;\z\e\r\o"); " "; Format(0, "0;;\z\e\r\o"); " "; Format(Null, "0;-0;""zero"";""null"""); " ["; Format(Empty, "0.00"); "]"
    Debug.Print Format(0.5, "0%"); " "; Format(0.125, "0.0%"); " "; Format(1, "0.00%"); " "; Format(0.05, "0%"); " "; Format(0.005, "0%")
    Debug.Print Format(1234567, "#,##0,"); " "; Format(123456789, "0,,\M"); " "; Format(1500, "#,"); " "; Format(0.6, "#"); " "; Format(1E+20, "#,##0")
    Debug.Print Format(12345.678, "0.00E+00"); " "; Format(0.00012345, "0.00E+00"); " "; Format(0.00123, "0.0E-0"); " "; Format(-12345.678, "0.000E+00")
    Debug.Print Format(7, "000"); " "; Format(-7, "000"); " "; Format(2.71828, "0.000"); " "; Format(2.5, "0"); " "; Format(0.125, "0.00"); " "; Format(-0.5, "0"); " "; Format(9.999, "0.00"); " "; Format(99999.5, "#,##0")
    Debug.Print Format(123.456, "000.0000"); " "; Format(0.000123, "#.######"); " "; Format(5, "#.##"); " "; Format(12.5, ".00"); " "; Format(1.5, "0.0 ""kg"""); " "; Format(42, "\#0"); " "; Format(1234.5, "$#,##0.00")
    Debug.Print Format(CCur(1234.5678), "#,##0.0000"); " "; Format(CDec("12345678901234.5678"), "#,##0.00"); " "; Format(#1/1/2000#, "0.00"); " "; Format("12.5", "0.00"); " "; Format("abc", "0.00")
    Debug.Print "["; Format("abc", "@@@@@"); "]["; Format("abc", "!@@@@@"); "]["; Format("5551234", "@@@-@@@@"); "]["; Format("abc", ">@@@"); "]["; Format("HeLLo", "<"); "]["; Format("12", "&&&&"); "]["; Format("", "@;""empty"""); "]["; Format("abcdef", "!@@@"); "]"
    Debug.Print Format(0.5, "Yes/No"); " "; Format(0, "True/False"); " "; Format("abc", "On/Off"); " "; Format(-3, "on/off"); " "; Format(12, "General Number"); " "; Format("1e3", "General Number"); " "; Format(0.5, "percent"); " "; Format(-0.5, "CURRENCY")
    Debug.Print Format(1234.5); " "; Format(True); " ["; Format(Null); "] "; Format("0012"); " "; Format(#2/3/2024#); " "; Format(1234.5, ""); " "; Format(CDec("0.1") + CDec("0.2"))

    Dim bad As String
    bad = "0.0e"
    On Error Resume Next
    Debug.Print Format(1, bad)
    Debug.Print "exponent"; Err.Number
    Err.Clear
    bad = "0.0"""
    Debug.Print Format(1, bad)
    Debug.Print "quote"; Err.Number
    Err.Clear
    bad = "Medium Date"
    Debug.Print Format(Now, bad)
    Debug.Print "named"; Err.Number
End Sub
' expect: |A-1   |Widget    |    19.99|  1,200|  5.0%| 22,788.60|
' expect: |B-22  |Gadget, la| 1,234.50|      3|     -|  3,703.50|
' expect: |C-333x|Gizmo     |     0.35| 25,000| 12.5%|  7,656.25|
' expect: |Total                                      |$34,148.35|
' expect: (1,234.50) - -5 zero null []
' expect: 50% 12.5% 100.00% 5% 1%
' expect: 1,235 123M 2 1 100,000,000,000,000,000,000
' expect: 1.23E+04 1.23E-04 1.2E-3 -1.235E+04
' expect: 007 -007 2.718 3 0.13 -1 10.00 100,000
' expect: 123.4560 .000123 5. .50 1.5 kg #42 $1,234.50
' expect: 1,234.5678 12,345,678,901,234.57 36526.00 12.50 abc
' expect: [  abc][abc  ][555-1234][ABC][hello][12][empty][def]
' expect: Yes False abc On 12 1000 50.00% ($0.50)
' expect: 1234.5 True [] 12 2/3/2024 1234.5 0.3
' expect: 1.0e
' expect: exponent 0
' expect: quote 10620
' expect: named 10620
