' The classic setting reserves fewer words than the dialects.
Sub Main
    Dim Return, [Dim]
    Return = "plain"
    [Dim] = "bracketed"
    Debug.Print Return & " " & [Dim]   ' expect: plain bracketed
End Sub
