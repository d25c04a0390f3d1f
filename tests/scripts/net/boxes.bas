'#Language "OVB.NET"
' What a variable that holds a .NET value does when it holds none, gets a new one, or is combined in place.
Sub Handle(ByVal sender As Object, ByVal e As EventArgs)
    Debug.Print("handled " & sender)
End Sub

Sub Main
    Dim none As Object
    Debug.Print(TypeName(none) & " " & IsNothing(none) & " " & (none Is Nothing))   ' expect: Nothing True True
    Dim o As Object = New Exception("held")
    o = Nothing
    Debug.Print(TypeName(o) & " " & IsNothing(o))                                   ' expect: Nothing True

    ' A compound assignment must leave a value of the variable's own type.
    Dim one As Object = 1
    Dim day As DayOfWeek = DayOfWeek.Monday
    Dim anything As Object = DayOfWeek.Monday
    anything += one
    Debug.Print(TypeName(anything) & " " & anything)                                ' expect: Integer 2
    Try
        day += one
        Debug.Print("kept " & TypeName(day))
    Catch ex As Exception
        Debug.Print(Err.Number & " " & day.ToString())                              ' expect: 10080 Monday
    End Try

    ' A copy is the target's own.
    Dim first As TimeSpan = TimeSpan.FromSeconds(3)
    Dim second As TimeSpan = first
    second += TimeSpan.FromSeconds(4)
    Debug.Print(first.TotalSeconds & " " & second.TotalSeconds)                     ' expect: 3 7

    ' A delegate is made from exactly one procedure.
    Dim handler As New EventHandler(AddressOf Handle)
    handler.Invoke("here", EventArgs.Empty)                                         ' expect: handled here
    Try
        Dim two As EventHandler = New EventHandler(AddressOf Handle, AddressOf Handle)
    Catch ex As Exception
        Debug.Print(CStr(Err.Number))                                                 ' expect: 10097
    End Try
    Try
        Dim other As EventHandler = New EventHandler(one)
    Catch ex As Exception
        Debug.Print(CStr(Err.Number))                                                 ' expect: 10080
    End Try
End Sub
