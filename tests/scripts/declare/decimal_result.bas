'#Language "OVB-COM"
Declare Function Wide Lib "kernel32" () As Decimal          ' error: (10516)
Sub Main
End Sub
