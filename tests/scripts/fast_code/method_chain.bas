'#Language "OVB-COM"
'#Uses "hop.cls"
' Method calls down a chain of 2,000 objects, each in its own object's instance: an error handled three calls up from
' deep in the chain, then calls as deep again, and links let go of at the bottom, whose terminators make new objects.
Public Ended As Long
Public Said As String

Function Chain(ByVal count As Long) As Hop
    Dim top As Hop, link As Hop, k As Long
    For k = count To 1 Step -1
        Set link = New Hop
        link.Id = k
        Set link.Inner = top
        Set top = link
    Next
    Set Chain = top
End Function

Sub Main
    Dim c As Hop, nx As Hop
    Set c = Chain(2000)
    Debug.Print CStr(c.Down(1, -1))                       ' expect: 3999
    Debug.Print CStr(c.Reach(1, 1500, 1503)) & " " & Said ' expect: 7772499 at 1503
    Debug.Print CStr(c.Reach(1, 3, 6)) & " " & Said       ' expect: 7773996 at 6
    Debug.Print CStr(c.Down(1, -1))                       ' expect: 3999
    Debug.Print CStr(c.Cut(1, 1950)) & " " & CStr(Ended)  ' expect: 1950 51
    Debug.Print CStr(c.Down(1, -1))                       ' expect: 3899
    Do Until c Is Nothing
        Set nx = c.Inner
        Set c.Inner = Nothing
        Set c = nx
    Loop
    Set nx = Nothing
    Debug.Print CStr(Ended)                               ' expect: 2020
End Sub
