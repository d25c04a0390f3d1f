'#Language "OVB-COM"
Type Huge
    a(16777215) As Byte
    b As Byte               ' error: (10598)
End Type
Sub Main
End Sub
