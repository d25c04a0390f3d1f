Option Explicit

Public Enum Weekdays
    wdMonday = 1
    wdTuesday
    wdWednesday
    wdFriday = 5
    wdSaturday
End Enum

Public Const Pi As Double = 3.14159265358979
Public Const Greeting = "Hi"
Public CallCount As Long

Public Function Gcd(ByVal a As Long, ByVal b As Long) As Long
    CallCount = CallCount + 1
    If b = 0 Then
        Gcd = a
    Else
        Gcd = Gcd(b, a Mod b)
    End If
End Function

Public Function Sum(ParamArray items()) As Variant
    Dim v As Variant, total As Variant
    total = 0
    For Each v In items
        total = total + v
    Next
    Sum = total
End Function

Public Function Pad(ByVal s As String, Optional ByVal width As Integer = 6, Optional fill As Variant) As String
    If IsMissing(fill) Then fill = "."
    Pad = String(width - Len(s), fill) & s
End Function

Public Sub Swap(a As Variant, b As Variant)
    Dim t As Variant
    t = a: a = b: b = t
End Sub

Public Function NextId() As Long
    Static id As Long
    id = id + 10
    NextId = id
End Function
