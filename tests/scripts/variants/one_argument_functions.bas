'#Language "OVB-COM"
Function V(x)
    V = x
End Function

Sub Failure
    Debug.Print CStr(Err.Number)
    Err.Clear
End Sub

Sub Main
    Debug.Print Val("  12 34") & " " & Val("1.5d3") & " " & Val("2.5%") & " " & Val("&HFF")    ' expect: 1234 1500 2 255
    Debug.Print Hex(CInt(-1)) & " " & Hex(-1#) & " " & Hex(4294967296#)     ' expect: FFFF FFFFFFFF 100000000
    Debug.Print Oct(CInt(-1))                                               ' expect: 37777777777
    Debug.Print "[" & Str(0.5) & "][" & Str(-0.5) & "][" & Str(5) & "]"     ' expect: [ .5][-0.5][ 5]
    Debug.Print CHuge_(V(CCur(-2))) & " " & CByte(V(True))                  ' expect: -2 255
    Debug.Print CInt(CVErr(5)) & " " & CStr(CVErr(5))                       ' expect: 5 Error 5
    Debug.Print Len(V(1234)) & " " & LenB(ChrB(65)) & " " & Asc("")         ' expect: 4 1 0
    Debug.Print CStr(AscW(ChrW(65535)))                                     ' expect: -1
    Debug.Print "[" & LTrim(V(" a ")) & "][" & Trim(V("  ")) & "]"          ' expect: [a ][]
    Debug.Print IsNumeric("1e3") & " " & IsNumeric("") & " " & IsNumeric(Empty)    ' expect: True False True
    Debug.Print CStr(CDbl(CDate("36526")))                                  ' expect: 36526
    Debug.Print VarType(Array()) & " " & TypeName(Array())                  ' expect: 8204 Variant()

    Dim r
    On Error Resume Next
    r = CStr(V(Null))
    Failure     ' expect: 10075
    r = CLng(V("abc"))
    Failure    ' expect: 10080
    r = Sgn(V("5"))
    Failure       ' expect: 10080
    r = Space(V(-1))
    Failure      ' expect: 10620
    r = ChrW(V(70000))
    Failure    ' expect: 10062
    r = CVErr(V(70000))
    Failure   ' expect: 10062
    r = Val(V("1e999"))
    Failure   ' expect: 10062
End Sub
