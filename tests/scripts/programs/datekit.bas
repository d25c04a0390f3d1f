'#Language "OVB-COM"
'#Uses "textkit.bas"
' Date helpers built on the text helpers.
Option Explicit
Public Const FirstQuarterEnd As Date = #3/31/2024#
Public Calls As Long
Private lastDay As Date

Public Function QuarterOf(ByVal d As Date) As Integer
    Calls = Calls + 1
    QuarterOf = (Month(d) - 1) \ 3 + 1
End Function

Public Function DueDate(ByVal d As Date, ByVal days As Long) As Date
    Calls = Calls + 1
    lastDay = DateAdd("d", days, d)
    DueDate = lastDay
End Function

Public Function LastDue() As Date
    LastDue = lastDay
End Function

Public Function DayLabel(ByVal d As Date) As String
    DayLabel = Pad(Format$(d, "yyyy-mm-dd"), 12) & "|"
End Function

Public Function CheckedDays(ByVal a As Date, ByVal b As Date) As Long
    If b < a Then Err.Raise vbObjectError + 77, "datekit.CheckedDays", "end before start"
    CheckedDays = DateDiff("d", a, b)
End Function

Public Function Ratio(ByVal a As Long, ByVal b As Long) As Double
    Ratio = a / b
End Function
