'#Language "OVB-COM"
Sub Main
' Started by MacroRun, and loaded by ModuleLoad, from evals.bas.
    Debug.Print "helper got [" & Command & "]"
End Sub
Public Function Twice(ByVal x As Long) As Long
    Twice = 2 * x
End Function
