'#Language "OVB-COM"
' The automation library's own conversions, called as declared procedures: Variants, Doubles, Currency and Dates by
' reference and by value, wide strings in and out, and the descriptor behind a script array.
Type SYSTEMTIME
    wYear As Integer
    wMonth As Integer
    wDayOfWeek As Integer
    wDay As Integer
    wHour As Integer
    wMinute As Integer
    wSecond As Integer
    wMilliseconds As Integer
End Type
Declare Function VariantChangeType Lib "oleaut32" (dst As Variant, src As Variant, ByVal flags As Integer, ByVal vt As Integer) As Long
Declare Function VarR8Round Lib "oleaut32" (ByVal d As Double, ByVal decimals As Long, result As Double) As Long
Declare Function VarCyRound Lib "oleaut32" (ByVal c As Currency, ByVal decimals As Long, result As Currency) As Long
Declare Function VarCyMul Lib "oleaut32" (ByVal a As Currency, ByVal b As Currency, result As Currency) As Long
Declare Function SystemTimeToVariantTime Lib "oleaut32" (st As SYSTEMTIME, result As Date) As Long
Declare Function VariantTimeToSystemTime Lib "oleaut32" (ByVal d As Date, st As SYSTEMTIME) As Long
Declare Function VarFormat Lib "oleaut32" Alias "UNICODE:VarFormat" (v As Variant, ByVal fmt As String, ByVal firstDay As Long, ByVal firstWeek As Long, ByVal flags As Long, result As String) As Long
Declare Function VarBstrCat Lib "oleaut32" Alias "UNICODE:VarBstrCat" (ByVal a As String, ByVal b As String, result As String) As Long
Declare Function VarBoolFromStr Lib "oleaut32" Alias "UNICODE:VarBoolFromStr" (ByVal s As String, ByVal lcid As Long, ByVal flags As Long, result As Boolean) As Long
Declare Function SysStringLen Lib "oleaut32" Alias "UNICODE:SysStringLen" (ByVal s As String) As Long
Declare Function VarI4FromR8 Lib "oleaut32" (ByVal d As Double, result As Long) As Long
Declare Sub GetPointer Lib "kernel32" Alias "RtlMoveMemory" (dst As PortInt, src() As Long, ByVal n As PortInt)
Declare Function SafeArrayGetDim Lib "oleaut32" (ByVal psa As PortInt) As Long
Declare Function SafeArrayGetUBound Lib "oleaut32" (ByVal psa As PortInt, ByVal nDim As Long, ub As Long) As Long
Declare Function VarUI1FromI4 Lib "oleaut32" (ByVal n As Long, result As Byte) As Long

Sub Main
    Dim src As Variant, dst As Variant, hr As Long
    src = "123.5"
    hr = VariantChangeType(dst, src, 0, vbDouble)
    Debug.Print hr; VarType(dst); dst * 2    ' expect:  0 5 247
    src = 42
    hr = VariantChangeType(dst, src, 0, vbString)
    Debug.Print hr; VarType(dst); "["; dst; "]"    ' expect:  0 8[42]
    src = "abc"
    hr = VariantChangeType(dst, src, 0, vbLong)
    Debug.Print Hex(hr)    ' expect: 80020005

    Dim d As Double, c As Currency, dt As Date
    hr = VarR8Round(2.345678, 2, d)
    Debug.Print hr; d    ' expect:  0 2.35
    hr = VarCyRound(12.3456@, 1, c)
    Debug.Print hr; c    ' expect:  0 12.3
    hr = VarCyMul(1.5@, 2.25@, c)
    Debug.Print hr; c    ' expect:  0 3.375

    Dim st As SYSTEMTIME
    st.wYear = 2024: st.wMonth = 2: st.wDay = 29: st.wHour = 13: st.wMinute = 30
    hr = SystemTimeToVariantTime(st, dt)
    Debug.Print hr; Format(dt, "yyyy-mm-dd hh:nn:ss"); dt = DateSerial(2024, 2, 29) + TimeSerial(13, 30, 0)    ' expect:  12024-02-29 13:30:00True
    Dim st2 As SYSTEMTIME
    hr = VariantTimeToSystemTime(DateSerial(1999, 12, 31) + TimeSerial(23, 59, 58), st2)
    Debug.Print hr; st2.wYear; st2.wMonth; st2.wDay; st2.wDayOfWeek; st2.wHour; st2.wMinute; st2.wSecond    ' expect:  1 1999 12 31 5 23 59 58

    Dim out As String
    src = 1234.5
    hr = VarFormat(src, "#,##0.00", 0, 0, 0, out)
    Debug.Print hr; "["; out; "]"    ' expect:  0[1,234.50]
    hr = VarBstrCat("left ", "right", out)
    Debug.Print hr; "["; out; "]"; Len(out); SysStringLen(out)    ' expect:  0[left right] 10 10
    Dim b As Boolean
    b = False
    hr = VarBoolFromStr("True", 1033, 0, b)
    Debug.Print hr; b    ' expect:  0True
    Dim n As Long
    hr = VarI4FromR8(2.5, n)
    Debug.Print hr; n    ' expect:  0 2
    hr = VarI4FromR8(3.5, n)
    Debug.Print hr; n    ' expect:  0 4
    hr = VarI4FromR8(1E+20, n)
    Debug.Print Hex(hr)    ' expect: 8002000A
    Dim by As Byte
    hr = VarUI1FromI4(200, by)
    Debug.Print hr; by    ' expect:  0 200

    Dim grid(1 To 3, 0 To 4) As Long, p As PortInt, ub As Long
    GetPointer p, grid, 8
    Debug.Print p <> 0; SafeArrayGetDim(p)    ' expect: True 2
    hr = SafeArrayGetUBound(p, 1, ub)
    Debug.Print hr; ub    ' expect:  0 3
    hr = SafeArrayGetUBound(p, 2, ub)
    Debug.Print hr; ub    ' expect:  0 4
End Sub
