'#Language "OVB-COM"
Option Explicit
Public LogText As String

Public Function Money(ByVal c As Currency) As String
    Money = Format(c, "#,##0.00;-#,##0.00")
End Function

Public Sub Log(ByVal text As String)
    LogText = LogText & "[" & text & "]"
End Sub
