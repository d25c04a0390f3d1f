'#Language "OVB-COM"
'#Uses "witness.cls"
' The object of a With block ends with the block, also when the procedure is left inside it.
Sub LeaveInside
    With New Witness
        .Label = "left"
        Exit Sub
    End With
End Sub

Function ReturnInside()
    With New Witness
        .Label = "returned"
        ReturnInside = "value"
        Exit Function
    End With
End Function

Sub Main
    LeaveInside
    Debug.Print "after the Sub"
    Debug.Print ReturnInside()
    With New Witness
        .Label = "ended"
    End With
    Debug.Print "after End With"
End Sub
' expect: left ends
' expect: after the Sub
' expect: returned ends
' expect: value
' expect: ended ends
' expect: after End With
