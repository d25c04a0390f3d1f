'#Language "OVB-COM"
' A logging module used by every other module: it keeps its lines in module state.
Option Explicit
Public Const JournalLimit As Integer = 5
Public Enum Level
    lvDebug = 1
    lvInfo
    lvWarn = 10
End Enum
Private lines() As String
Private count As Long
Public Written As Long

Public Sub Note(ByVal lv As Level, ByVal text As String)
    If count = 0 Then ReDim lines(1 To JournalLimit)
    count = count + 1
    If count > UBound(lines) Then ReDim Preserve lines(1 To UBound(lines) * 2)
    lines(count) = LevelName(lv) & ": " & text
    Written = Written + 1
End Sub

Private Function LevelName(ByVal lv As Level) As String
    Select Case lv
        Case lvDebug: LevelName = "debug"
        Case lvInfo: LevelName = "info"
        Case lvWarn: LevelName = "warn"
        Case Else: LevelName = "level" & lv
    End Select
End Function

Public Function JournalCount() As Long
    JournalCount = count
End Function

Public Function Entry(ByVal i As Long) As String
    Entry = lines(i)
End Function

Public Function Describe() As String
    Describe = "journal of " & count
End Function

Public Function NextTicket() As Long
    Static ticket As Long
    ticket = ticket + 10
    NextTicket = ticket
End Function
