'#Language "OVB-COM"
' Numbers the objects of the lifetimes program and writes down what becomes of them.
Option Explicit

Public Log As String
Private serial As Long

Public Function NextId() As Long
    serial = serial + 1
    NextId = serial
End Function

Public Sub Note(ByVal text As String)
    If Len(Log) > 0 Then Log = Log & " "
    Log = Log & text
End Sub

Public Function TakeLog() As String
    TakeLog = Log
    Log = ""
End Function
