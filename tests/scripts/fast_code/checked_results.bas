'#Language "OVB-COM"
'#Uses "keeper.cls"
' A call whose Variant result is checked, in a statement that goes on the general way after it: the rest of the
' statement runs once, with the result that the call gave, whatever kind of argument or operand comes after the call.
Dim trail As String
Dim calls As Long

Function Tag(ByVal n)
    calls = calls + 1
    Tag = n
End Function

Sub Take(ByVal a, ByVal b)
    trail = trail & a & ":" & TypeName(b) & " "
End Sub

Sub TakeText(ByVal a, b As String)
    b = b & "!"
    trail = trail & a & ":" & b & " "
End Sub

Sub TakeKeeper(ByVal a, ByVal k As Keeper)
    trail = trail & a & ":" & k.Label & " "
End Sub

Sub TakeLong(ByVal a, n As Long)
    n = n + 1
    trail = trail & a & ":" & n & " "
End Sub

Sub Main
    Dim kind As Long, i, held, s As String, k As New Keeper, a(1) As Long
    k.Label = "k"
    ' Tag's first call gives it its fast code; the calls after that run in light frames.
    For kind = 1 To 12
        If kind = 2 Then held = Array(1, 2)
        If kind = 3 Then Set held = k
        If kind = 4 Then held = CDec(1.5)
        For i = 1 To 2
            Select Case kind
            Case 1: Take Tag(i), Array(1, 2)
            Case 2: Take Tag(i), held
            Case 3: Take Tag(i), held
            Case 4: Take Tag(i), held
            Case 5: Take Tag(i), Null
            Case 6: Take Tag(i), "t" & i
            Case 7: Take Tag(i), UCase("t")
            Case 8: TakeText Tag(i), s
            Case 9: TakeKeeper Tag(i), k
            Case 10: TakeLong Tag(i), a(1)
            Case 11: s = Tag(i) & Join(Array("x", "y"), "")
                trail = trail & s & " "
            Case 12: If Tag(i) & Join(Array("x")) = i & "x" Then trail = trail & i & " "
            End Select
        Next
        Debug.Print kind & ": " & trail & calls
        trail = ""
        calls = 0
    Next
    Set held = Nothing
    Debug.Print s & " " & a(1)
    Set k = Nothing
End Sub
' expect: 1: 1:Variant() 2:Variant() 2
' expect: 2: 1:Variant() 2:Variant() 2
' expect: 3: 1:Keeper 2:Keeper 2
' expect: 4: 1:Decimal 2:Decimal 2
' expect: 5: 1:Null 2:Null 2
' expect: 6: 1:String 2:String 2
' expect: 7: 1:String 2:String 2
' expect: 8: 1:! 2:!! 2
' expect: 9: 1:k 2:k 2
' expect: 10: 1:1 2:2 2
' expect: 11: 1xy 2xy 2
' expect: 12: 1 2 2
' expect: 2xy 2
' expect: end of k
