'#Language "OVB-COM"
' A log kept in a file: opened once, written by every module, closed and read back by its owner.
Option Explicit
Private channel As Integer
Private written As Long

Public Sub OpenJournal(ByVal path As String)
    channel = FreeFile
    Open path For Output As #channel
End Sub

Public Sub Log(ByVal source As String, ByVal text As String)
    If channel = 0 Then Err.Raise vbObjectError + 900, "file_journal", "journal is not open"
    written = written + 1
    Print #channel, Format$(written, "000"); " "; source; ": "; text
End Sub

Public Function CloseJournal() As Long
    Close #channel
    channel = 0
    CloseJournal = written
End Function
