'#Language "OVB-COM"
' A second module with names that the stock room also has.
Public Shared As String
Public Function Count() As Long
    Count = 99
End Function
