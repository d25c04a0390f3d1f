'#Reference #System.Xml, Version=2.0.0.0
'#Language "OVB.NET"
' The stand-in for the runtime has no assemblies but its own.
Sub Main
End Sub
' error at *: (10642) The reference could not be added. '#System.Xml, Version=2.0.0.0'
