'#Language "OVB.NET"
Sub Main
    Debug.Print(Integer.MaxValue & " " & Short.MinValue & " " & Long.MaxValue) ' expect: 2147483647 -32768 9223372036854775807
    Debug.Print(Integer.Parse(" 42 ") + Double.Parse("1.5") & " " & Boolean.Parse("true")) ' expect: 43.5 True
    Dim n As Integer = 9
    Debug.Print(Integer.TryParse("255", n) & " " & n)                           ' expect: True 255
    Debug.Print(n.ToString() & " " & n.ToString("X4") & " " & n.ToString("D5") & " " & n.CompareTo(300)) ' expect: 255 00FF 00255 -1
    Debug.Print(Integer.TryParse("1.5", n) & " " & n)                           ' expect: False 0

    Dim x As Double = -1234.565
    Debug.Print(x.ToString("N2") & " " & x.ToString("E2") & " " & x.ToString("G3") & " " & x.ToString("C0")) ' expect: -1,234.57 -1.23E+003 -1.23E+03 ($1,235)
    Debug.Print(Format(x, "#,##0.0;(#,##0.0)") & " " & Format(0.256, "Percent") & " " & Format(0, "Yes/No")) ' expect: (1,234.6) 25.60% No
    Debug.Print(Format(5551234, "000-0000") & " " & Format(0.5, "#.##") & " " & Format(999.996, "0.00") & " " & Format(-0.001, "0.0")) ' expect: 555-1234 .5 1000.00 0.0
    Debug.Print(Format(1500000, "0,,.0 'M'") & " " & Format(0.00012, "0.0e+0") & " " & Format(7)) ' expect: 1.5 M 1.2e-4 7
    Debug.Print(CStr(Decimal.Round(CDec("2.345"), 2)))                          ' expect: 2.34

    Try
        n = Integer.Parse("twelve")
    Catch ex As FormatException
        Debug.Print(ex.Message)                                                 ' expect: 'twelve' is not a valid Integer.
    End Try
    n = Byte.Parse("256")       ' error: (10062) Overflow.
End Sub
