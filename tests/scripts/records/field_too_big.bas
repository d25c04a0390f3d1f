'#Language "OVB-COM"
Type Huge
    a(16777216) As Byte     ' error: (10595)
End Type
Sub Main
End Sub
