'#Language "OVB-COM"
' The phases of a turnstile and the table of its moves.
Public Enum Phase
    phLocked = 1
    phOpen
    phBroken
End Enum
Public Type Move
    From As Phase
    Signal As String
    Into As Phase
End Type
Public Created As Integer
Private table(1 To 5) As Move
Private filled As Boolean

Private Sub Fill(ByVal i As Integer, ByVal f As Phase, ByVal s As String, ByVal t As Phase)
    table(i).From = f
    table(i).Signal = s
    table(i).Into = t
End Sub

Private Sub Main
    Fill 1, phLocked, "coin", phOpen
    Fill 2, phLocked, "push", phLocked
    Fill 3, phOpen, "push", phLocked
    Fill 4, phOpen, "coin", phOpen
    Fill 5, phLocked, "kick", phBroken
    filled = True
End Sub

Public Function NextPhase(ByVal p As Phase, ByVal signal As String) As Phase
    Dim i As Integer
    If Not filled Then Err.Raise vbObjectError + 1, "phases", "table not filled"
    For i = LBound(table) To UBound(table)
        If table(i).From = p And table(i).Signal = LCase$(signal) Then
            NextPhase = table(i).Into
            Exit Function
        End If
    Next i
    Err.Raise vbObjectError + 2, "phases", "no move for " & signal
End Function

Public Function PhaseName(ByVal p As Phase) As String
    PhaseName = Choose(p, "locked", "open", "broken")
End Function
