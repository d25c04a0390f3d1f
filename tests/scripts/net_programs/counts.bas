'#Language "OVB.NET"
Public Live As Integer

Public Function NextSerial() As Integer
    Static serial As Integer = 100
    serial += 1
    Return serial
End Function
