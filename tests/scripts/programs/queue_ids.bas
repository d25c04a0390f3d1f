'#Language "OVB-COM"
Option Explicit
Public QueuesMade As Long

Public Function NextQueueId() As String
    QueuesMade = QueuesMade + 1
    NextQueueId = "q" & QueuesMade
End Function
