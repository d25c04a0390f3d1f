'#Language "OVB-COM"
' Calls on counter objects: nested With blocks, chained calls through Me, a property with an Optional argument,
' CallByName passing a Variant by reference and returning an object, the variable of a For Each left after Exit For,
' Select Case on values and on TypeName, and Eval reading a module's object.
'#Uses "counter_box.cls"
Option Explicit
Dim shared As New CounterBox
Sub Main
    Dim c As New CounterBox
    Set c.Inner = New CounterBox
    With c
        .Value = 2
        With .Inner
            .Value = 5
            .Bump.Bump
        End With
        Debug.Print .Value; .Inner.Value; .Scaled; .Scaled(3); .Inner.Scaled()
    End With
    Dim amount As Variant
    amount = 4
    CallByName c, "Bump", VbMethod, amount
    Debug.Print c.Value; amount
    Dim r As Object
    Set r = CallByName(c.Inner, "Bump", VbMethod)
    Debug.Print r Is c.Inner; r.Value
    Dim items(1 To 5) As CounterBox, i As Long, it As Variant
    For i = 1 To 5
        Set items(i) = New CounterBox
        items(i).Value = i * i
    Next
    For Each it In items
        If it.Value > 5 Then Exit For
    Next
    Debug.Print it.Value
    For Each it In items
        Select Case it.Value
            Case 1, 4: Debug.Print "small";
            Case 5 To 10: Debug.Print " mid";
            Case Is > 20: Debug.Print " big";
            Case Else: Debug.Print " other";
        End Select
    Next
    Debug.Print
    Select Case TypeName(it)
        Case "CounterBox": Debug.Print "box"
        Case Else: Debug.Print "?"
    End Select
    shared.Value = 41
    Debug.Print Eval("1 + 2 * 3"); " "; Eval("shared.Value + 1")
End Sub
' expect:  2 7 20 6 70
' expect:  6 0
' expect: True 8
' expect:  9
' expect: smallsmall mid other big
' expect: box
' expect:  7  42
