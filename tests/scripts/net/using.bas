'#Language "OVB.NET"
'#Uses "resource.cls"
Function SizeOfTemporary() As Integer
    Using temporary As New Resource
        temporary.Name = "left early"
        Return temporary.Size
    End Using
End Function

Sub Main
    Using first As New Resource, second As Resource = New Resource
        first.Name = "first"
        second.Name = "second"
    End Using
    ' expect: disposed second
    ' expect: disposed first

    Dim held As New Resource
    Try
        Using held
            Throw New Exception("inside")
        End Using               ' expect: disposed unnamed
    Catch ex As Exception
        Debug.Print(ex.Message) ' expect: inside
    End Try

    Debug.Print(CStr(SizeOfTemporary()))
    ' expect: disposed left early
    ' expect: 10

    ' Leaving by a jump disposes at once, not when the procedure ends.
    For i As Integer = 1 To 2
        Using looped As New Resource
            looped.Name = "by Exit For"
            Exit For
        End Using
    Next                        ' expect: disposed by Exit For
    Using jumped As New Resource
        jumped.Name = "by GoTo"
        GoTo Outside
    End Using
Outside:
    Debug.Print("outside")      ' expect: disposed by GoTo
                                ' expect: outside
End Sub
