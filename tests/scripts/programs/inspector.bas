'#Language "OVB-COM"
' Looks into its callers: evaluates, assigns and runs texts in the scope of the procedure that called it.
Option Explicit
Public Trail As String

Public Sub Show(ByVal expr As String)
    Trail = Trail & expr & "=" & Eval(expr, 1) & ";"
End Sub

Public Sub SetIn(ByVal target As String, ByVal valueText As String)
    Assign target, valueText, 1
End Sub

Public Sub Run(ByVal stmt As String)
    Execute stmt, 1
End Sub

Public Function Caller() As String
    Caller = CallersLine()
End Function

Public Function Twice(ByVal n As Long) As Long
    Twice = n * 2
End Function
