'#Language "OVB.NET"
' Each jump out of a Try runs its Finally on the way; Exit All runs none.
Sub LeaveBySub()
    Try
        Exit Sub
    Finally
        Debug.Print("Exit Sub")
    End Try
End Sub

Sub Main()
    LeaveBySub()                        ' expect: Exit Sub
    Do
        Try
            Exit Do
        Finally
            Debug.Print("Exit Do")      ' expect: Exit Do
        End Try
    Loop
    While True
        Try
            Exit While
        Finally
            Debug.Print("Exit While")   ' expect: Exit While
        End Try
    End While
    Try
        GoTo Outside
    Finally
        Debug.Print("GoTo")             ' expect: GoTo
    End Try
    Debug.Print("the jump was lost")
Outside:
    Try
        Exit All
    Finally
        Debug.Print("Exit All ran a Finally")
    End Try
End Sub
