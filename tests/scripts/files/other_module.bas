'#Language "OVB-COM"

Sub WriteOwnFile()
    Open "other.txt" For Output As #1
    Print #1, "other"
    Close
End Sub
