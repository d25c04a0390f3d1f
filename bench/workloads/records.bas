'#Language "OVB-COM"
' Fields of records in an array: particles that bounce in a box.
Type Particle
    x As Double
    speed As Double
    bounces As Long
End Type

Sub Main
    Dim p(1 To 100) As Particle
    Dim i As Long, tick As Long, total As Long
    For i = 1 To 100
        p(i).speed = i / 8
    Next
    For tick = 1 To CLng(Command) * 1000
        For i = 1 To 100
            p(i).x = p(i).x + p(i).speed
            If p(i).x > 1000.0 Or p(i).x < 0.0 Then
                With p(i)
                    .speed = -.speed
                    .bounces = .bounces + 1
                End With
            End If
        Next
    Next
    For i = 1 To 100
        total = total + p(i).bounces
    Next
    Debug.Print CStr(total)
End Sub
