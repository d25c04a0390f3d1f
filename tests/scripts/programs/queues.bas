'#Language "OVB-COM"
' A queue of linked cells: calls chained through Me, an indexed default member read and written, Optional
' arguments, objects and Nothing held as items, an As New variable made again after it is cleared, CallByName, and
' when each queue starts and ends.
'#Uses "item_queue.cls"
Option Explicit

Dim kept As ItemQueue

Function Safely(ByVal q As ItemQueue) As String
    On Error GoTo failed
    Safely = "got " & q.Pop()
    Exit Function
failed:
    Safely = "failed " & (Err.Number - vbObjectError) & " " & Err.Description
End Function

Sub Main
    Dim q As ItemQueue
    Set q = New ItemQueue
    q.Push(1).Push(2).Push("three").Push 4.5
    Debug.Print q.Count; " "; q.Describe; " "; q.Describe(" | ", 2); " "; q(3); " "; q.Item(1)
    q(2) = 20
    Debug.Print q.Describe(";")
    Debug.Print q.Pop(); q.Pop(); " "; q.Count
    Debug.Print Safely(q); " / "; Safely(q); " / "; Safely(q)

    Dim lazy As New ItemQueue
    Debug.Print "declared"
    Debug.Print lazy.Count
    Set lazy = Nothing
    Debug.Print "cleared"
    Debug.Print lazy Is Nothing
    Debug.Print lazy.Id

    Set q = New ItemQueue
    Debug.Print "replaced"
    Set kept = q
    q.Push(kept).Push(Nothing).Push Empty
    Debug.Print q.Describe
    Dim v As Variant
    Set v = q.Pop()
    Debug.Print TypeName(v); " "; v Is q; " "; VarType(v) = vbObject; " "; IsObject(v); " "; v.Id
    Debug.Print TypeName(q.Pop()); " "; IsEmpty(q.Pop()); q.Count

    Dim total As Variant
    total = 0
    q.Push(5).Push(6).Push 7
    q.Drain total
    Debug.Print total; q.Count
    Debug.Print CallByName(q, "Describe", VbMethod, "-"); CallByName(q.Push(8).Push(9), "Describe", VbMethod, "+"); " "; CallByName(q, "Count", VbGet)

    Dim none As ItemQueue
    Debug.Print TypeName(none); " "; none Is Nothing
    On Error Resume Next
    Debug.Print none.Count
    Debug.Print Err.Number
    On Error GoTo 0
    Set q = Nothing
    Debug.Print "q gone"
    Set v = Nothing
    Set kept = Nothing
    Debug.Print "main ends"
End Sub
' expect: init q1
' expect:  4 1,2,three,4.5 1 | 2 three  1
' expect: 1;20;three;4.5
' expect:  1 20  2
' expect: got three / got 4.5 / failed 1 Queue q1 is empty
' expect: declared
' expect: init q2
' expect:  0
' expect: term q2 holding 0
' expect: cleared
' expect: init q3
' expect: False
' expect: q3
' expect: init q4
' expect: term q1 holding 0
' expect: replaced
' expect: <ItemQueue>,<Nothing>,
' expect: ItemQueue True True True q4
' expect: Nothing True 0
' expect:  18 0
' expect: 8+9  2
' expect: Nothing True
' expect:  10094
' expect: q gone
' expect: term q4 holding 2
' expect: main ends
' expect: term q3 holding 0
