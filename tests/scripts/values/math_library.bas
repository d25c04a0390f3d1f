'#Language "OVB-COM"
' ^ and the math functions give the correctly rounded results of these arguments, whether the compiler folds them, the
' program computes them from typed variables, or from Variants.
Const Power = 10 ^ 307
Const Sine = Sin(1000000)
Sub Main
    Dim ten As Double, n As Double, big As Double
    ten = 10: n = 307: big = 1000000
    Dim tenV, nV, bigV
    tenV = ten: nV = n: bigV = big
    Debug.Print CStr(Power = 1E+307) & CStr(10 ^ 307 = 1E+307) & CStr(ten ^ n = 1E+307) & CStr(tenV ^ nV = 1E+307)
    ' expect: TrueTrueTrueTrue
    Debug.Print CStr(10 ^ -300 = 1E-300) & CStr(ten ^ -n + 0 = 1E-307) & CStr(1.5 ^ 100 = 4.065611775352152E+17)
    ' expect: TrueTrueTrue
    Debug.Print CStr(Sine = -0.34999350217129294) & CStr(Sin(big) = -0.34999350217129294) & _
        CStr(Sin(bigV) = -0.34999350217129294)
    ' expect: TrueTrueTrue
    Debug.Print CStr(Cos(1000000) = 0.9367521275331447) & CStr(Cos(big) = 0.9367521275331447) & _
        CStr(Cos(bigV) = 0.9367521275331447)
    ' expect: TrueTrueTrue
    Debug.Print CStr(Exp(1) = 2.718281828459045) & CStr(Log(ten) = 2.302585092994046) & _
        CStr(Atn(1) * 4 = 3.141592653589793) & CStr(Sqr(2) = 2 ^ 0.5)
    ' expect: TrueTrueTrueTrue
End Sub
