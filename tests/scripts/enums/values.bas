'#Language "OVB-COM"
Enum Letters
    A
    B = 5
    ' between members
    C
    Both = B Or C
    Below = -2
    AfterBelow
End Enum

Sub Main
    Dim x As Letters
    x = Letters.C
    Debug.Print A & " " & B & " " & x & " " & Both & " " & AfterBelow   ' expect: 0 5 6 7 -1
End Sub
