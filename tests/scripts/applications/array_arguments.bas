'#Language "OVB-COM"
' Arrays returned by functions and indexed at once, copied, passed to ParamArray and forwarded, filled by a Sub,
' erased; Optional and named arguments; two dimensions in a Variant; arrays of arrays.
Option Explicit
Function Squares(ByVal n As Long) As Long()
    Dim r() As Long, i As Long
    ReDim r(1 To n)
    For i = 1 To n
        r(i) = i * i
    Next
    Squares = r
End Function

Function Total(ParamArray xs()) As Double
    Dim x As Variant
    For Each x In xs
        If IsArray(x) Then
            Dim y As Variant
            For Each y In x
                Total = Total + y
            Next
        Else
            Total = Total + x
        End If
    Next
End Function

Function Forward(ParamArray xs()) As Double
    Forward = Total(xs(0), xs(1)) + UBound(xs) - LBound(xs) + 1
End Function

Function Describe(Optional a As Variant, Optional ByVal b As Long = 7, Optional c As String = "c") As String
    Describe = IIf(IsMissing(a), "missing", "given") & " " & b & " " & c
End Function

Sub Fill(arr() As String, ByVal n As Long)
    ReDim arr(n - 1)
    Dim i As Long
    For i = 0 To n - 1
        arr(i) = Chr(65 + i)
    Next
End Sub

Sub Main
    Dim s() As Long
    s = Squares(5)
    Debug.Print LBound(s); UBound(s); s(5); Squares(3)(2)
    Dim copy() As Long
    copy = s
    copy(1) = 100
    Debug.Print s(1); copy(1)
    Debug.Print Total(1, 2, 3); Total(); Total(s, 10); Forward(1, 2, 3)
    Debug.Print Describe(); " | "; Describe(1); " | "; Describe(, 2); " | "; Describe(c:="z", a:=Empty)
    Dim letters() As String
    Fill letters, 4
    Debug.Print Join(letters, ""); UBound(letters)
    Erase letters
    On Error Resume Next
    Debug.Print UBound(letters)
    Debug.Print "err"; Err.Number
    On Error GoTo 0
    Dim m(2, 3) As Double, r As Long, c As Long
    For r = 0 To 2
        For c = 0 To 3
            m(r, c) = r + c / 10
        Next
    Next
    Dim v As Variant
    v = m
    Debug.Print v(2, 3); UBound(v, 2); IsArray(v)
    Dim cnt As Long, e As Variant
    For Each e In m
        cnt = cnt + 1
    Next
    Debug.Print cnt
    Dim jag As Variant
    jag = Array(Array(1, 2), Array("x", Array(True)))
    Debug.Print jag(1)(0); jag(1)(1)(0); UBound(jag(0))
    Dim parts As Variant
    parts = Split("a,b,c", ",")
    Debug.Print LBound(parts); TypeName(parts); Join(Array(1, 2.5, "x"), "-")
End Sub

' expect:  1 5 25 4
' expect:  1 100
' expect:  6 0 65 6
' expect: missing 7 c | given 7 c | missing 2 c | given 7 z
' expect: ABCD 3
' expect: err 10023
' expect:  2.3 3True
' expect:  12
' expect: xTrue 1
' expect:  0String()1-2.5-x
