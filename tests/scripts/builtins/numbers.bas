'#Language "OVB-COM"
Sub Main
    Dim i As Integer, x As Single, v
    x = Rnd(-1)
    Debug.Print Join(Array(x * 32768, Rnd * 32768, Rnd * 32768, Rnd(0) * 32768)) ' expect: 41 18467 6334 6334
    Debug.Print Join(Array(Round(2.5), Round(3.5), Round(0.125, 2), TypeName(Round(i)))) ' expect: 2 4 0.12 Integer
    Debug.Print Hex(QBColor(7)); " "; Hex(RGB(1, 2, 255))               ' expect: C4C4C4 FF0201
    Debug.Print CStr(IsNull(Choose(i, "a"))); " "; IIf(i, "a", "b")     ' expect: True b

    v = Array(i, 2)
    i = 7
    Debug.Print Join(v); " "; CStr(UBound(Array()))                     ' expect: 0 2 -1

    Dim pair(1) As Integer
    Debug.Print CStr(VarPtr(pair(1)) - VarPtr(pair(0)))                 ' expect: 2
    Debug.Print CStr(RGB(i * 40, 0, 0))                                 ' error: (10620)
End Sub
