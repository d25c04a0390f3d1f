'#Language "OVB.NET"
Public Enum Access
    None = 0
    Read = 1
    Write = 2
    Execute = 4
    All = 7
End Enum

Public Enum Level
    Low = -1
    Normal
    High
    Critical = 10
End Enum

Public Structure Size
    Public Width As Double
    Public Height As Double
End Structure

Public Structure Item
    Public Name As String
    Public Rights As Access
    Public Priority As Level
    Public Box As Size
End Structure

Public Function Area(ByVal s As Size) As Double
    Return s.Width * s.Height
End Function

Public Function Grant(ByVal current As Access, ByVal extra As Access) As Access
    Return current Or extra
End Function

Public Function Can(ByVal rights As Access, ByVal needed As Access) As Boolean
    Return (rights And needed) = needed
End Function

Private Function Hidden() As Integer
    Return 1
End Function
