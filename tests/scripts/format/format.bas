'#Language "OVB-COM"

Sub Main
    Dim d As Date
    d = #3/5/2024 3:05:09 PM#
    Debug.Print Format(-1234.5, "currency")   ' expect: ($1,234.50)
    Debug.Print Format(0, "Currency")         ' expect: $0.00
    Debug.Print Format("0.256", "Percent")    ' expect: 25.60%
    Debug.Print Format(0.6, "#")              ' expect: 1
    Debug.Print Format(True, "0;(0)")         ' expect: (1)
    Debug.Print Format(d, "h:nn AM/PM")       ' expect: 3:05 PM
    Debug.Print Format(d, "General Date")     ' expect: 3/5/2024 3:05:09 PM
    Debug.Print Format$(d, "Medium Time")     ' expect: 03:05 PM
    Debug.Print Format(45356, "yyyy-mm-dd")   ' expect: 2024-03-05
    Debug.Print Format("2024-03-05", "mmm d") ' expect: Mar 5
    Debug.Print Format(12, "@@@@")            ' expect:   12

    ' What is not of the format's kind is shown as it is.
    Debug.Print Format("abc", "0.00"); Format("def", "yyyy"); Format("ghi", "Yes/No") ' expect: abcdefghi
    Debug.Print "["; Format(Null); Format(Empty, "0.00"); Format(Null, "yyyy"); Format(Null, "On/Off"); "]" ' expect: []
    Debug.Print Format(Null, "0;0;0;""none""") ' expect: none
    Debug.Print Format("007"); Format(1.5, ""); Format(2, "General Number") ' expect: 71.52
    Debug.Print Format(0, "Yes/No"); Format(-3, "On/Off") ' expect: NoOn

    Debug.Print Format(0, "ForceInvoke"); Format(True, "ForceInvoke"); Format(0, "ForceInvoke") ' expect: FalseTrueTrue
    Debug.Print Format(0, "$Feature FixBoolean"); Format(0, "$feature FixBoolean Off") ' expect: TrueFalse
    Debug.Print "["; Format(0, "$Feature NoSuchOption On"); Format(0, "AllocCount"); "]" ' expect: []
    ' Letters that begin no symbol stand for themselves; E- writes only a negative exponent's sign.
    Debug.Print Format(DateSerial(2003, 1, 15) + TimeSerial(12, 5, 6), "yyyy-mm-ddTHH:mm:ssZ") ' expect: 2003-01-15T12:05:06Z
    Debug.Print Format(12345, "0.0E-0"); " "; Format(1234.5, "0.0 kg E"); " "; Format(d, "tttttt") ' expect: 1.2E4 1234.5 kg E 3:05:09 PMt
    Debug.Print Format(d, "Medium Date")      ' error: (10620) Invalid function argument value.
End Sub
