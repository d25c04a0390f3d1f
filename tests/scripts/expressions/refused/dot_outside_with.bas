'#Language "OVB-COM"
Sub Main
    .Amount = 1     ' error: (10609) Not in a With block.
End Sub
