'#Language "OVB-COM"
' Typed variables given Variants: rounding, Booleans, date texts, Empty, overflow and refused texts (a failed store
' changes nothing), array copies, and one Variant changing type through a chain of operators.
Sub Main
    Dim i As Integer, b As Byte, bo As Boolean, d As Date, s As String, l As Long, c As Currency, sg As Single
    Dim v As Variant, e As Variant
    i = 2.5: Debug.Print i;
    v = "3.5": i = v: Debug.Print i;
    v = True: i = v: Debug.Print i;
    v = 5: bo = v: Debug.Print bo;
    v = "1/2/2024": d = v: Debug.Print d;
    s = e: Debug.Print "["; s; "]";
    l = e: Debug.Print l;
    v = CDec("2.00005"): c = v: Debug.Print c;
    v = 1 / 3: sg = v: Debug.Print sg
    v = i: Debug.Print TypeName(v);
    v = b: Debug.Print TypeName(v);
    v = sg: Debug.Print TypeName(v);
    v = s: Debug.Print TypeName(v);
    v = d: Debug.Print TypeName(v)
    On Error Resume Next
    v = 256: b = v
    Debug.Print Err.Number; b
    Err.Clear
    v = "abc": l = v
    Debug.Print Err.Number; l
    Err.Clear
    v = "": l = v
    Debug.Print Err.Number; l
    Err.Clear
    v = Null: bo = v
    Debug.Print Err.Number; bo
    Err.Clear
    v = "yes": bo = v
    Debug.Print Err.Number
    Err.Clear
    v = #1/1/2000#: l = v
    Debug.Print Err.Number; l
    Err.Clear
    v = 1E+300: sg = v
    Debug.Print Err.Number
    On Error GoTo 0
    Dim a As Variant, b2 As Variant
    a = Array(1, 2)
    b2 = a
    b2(0) = 99
    Debug.Print a(0); b2(0)
    v = 10
    v = v / 4
    Debug.Print TypeName(v); v;
    v = v \ 1
    Debug.Print TypeName(v); v;
    v = v & ""
    Debug.Print TypeName(v); v;
    v = -v
    Debug.Print TypeName(v); v;
    v = Not v
    Debug.Print TypeName(v); v
End Sub
' expect:  2 4-1True1/2/2024[] 0 2 0.3333333
' expect: IntegerByteSingleStringDate
' expect:  10062 0
' expect:  10080 0
' expect:  10080 0
' expect:  10075True
' expect:  10080
' expect:  0 36526
' expect:  10062
' expect:  1 99
' expect: Double 2.5Long 2String2Long-2Long 1
