'#Uses "mathlib.bas"
Option Explicit
' A classic module that uses another: an enum, constants, recursion, ParamArray, Optional, Static, and Declare calls
' into kernel32 and user32.

Declare Function GetCurrentProcessId Lib "kernel32" () As Long
Declare Function MulDiv Lib "kernel32" (ByVal a As Long, ByVal b As Long, ByVal c As Long) As Long
Declare Function GetEnvironmentVariable Lib "kernel32" Alias "GetEnvironmentVariableA" (ByVal name As String, ByVal buffer As String, ByVal size As Long) As Long
Declare Function SetEnvironmentVariable Lib "kernel32" Alias "SetEnvironmentVariableA" (ByVal name As String, ByVal value As String) As Long
Declare Function GetSystemMetrics Lib "user32" (ByVal index As Long) As Long
Declare Function CharUpper Lib "user32" Alias "CharUpperA" (ByVal s As String) As Long

Sub Main
    Debug.Print Gcd(1071, 462); " calls="; CallCount
    Debug.Print wdTuesday; wdWednesday; wdSaturday
    Dim d As Weekdays
    d = wdFriday
    Select Case d
        Case wdMonday To wdWednesday
            Debug.Print "early"
        Case wdFriday, wdSaturday
            Debug.Print "late"
        Case Else
            Debug.Print "other"
    End Select
    Debug.Print Format(Pi, "0.0000"); " "; Greeting
    Debug.Print Sum(1, 2.5, "3"); " "; TypeName(Sum(1, 2)); " "; TypeName(Sum(1, 2.5)); " "; Sum()
    Debug.Print Pad("42"); " "; Pad("7", 3, "0"); " "; Pad("abc", 3)
    Dim x As Variant, y As Variant
    x = "left": y = 99
    Swap x, y
    Debug.Print x; " "; y
    Debug.Print NextId(); NextId(); NextId()
    Debug.Print MulDiv(1000, 3, 7)
    Dim r As Long
    r = SetEnvironmentVariable("OVB_TEST_VAR", "value-123")
    Dim buf As String
    buf = String(64, 0)
    r = GetEnvironmentVariable("OVB_TEST_VAR", buf, 64)
    Debug.Print r; " "; Left(buf, r)
    Debug.Print Environ("OVB_TEST_VAR")
    Debug.Print GetCurrentProcessId() > 0
    Dim u As String
    u = "make me loud"
    r = CharUpper(u)
    Debug.Print u
End Sub

' expect:  21 calls= 4
' expect:  2 3 6
' expect: late
' expect: 3.1416 Hi
' expect:  6.5 Long Double  0
' expect: ....42 007 abc
' expect:  99 left
' expect:  10 20 30
' expect:  429
' expect:  9 value-123
' expect: value-123
' expect: True
' expect: MAKE ME LOUD
