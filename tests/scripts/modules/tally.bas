'#Language "OVB-COM"
Public Ended As Long
Public Refusing As Boolean
