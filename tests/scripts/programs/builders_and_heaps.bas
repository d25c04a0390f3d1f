'#Language "OVB-COM"
' A text builder whose events a module watches, a priority queue class, a sorted linked list kept in arrays with a
' free list, and the procedure forms: ParamArray, Optional, named arguments, Static, ByRef and ByVal, recursion.
'#Uses "text_builder.cls"
'#Uses "min_heap.cls"
Option Explicit
Dim WithEvents sbw As StringBuilder
Dim grows As Long

Sub sbw_Grown(ByVal newSize As Long)
    grows = grows + 1
    Debug.Print "grown to"; newSize
End Sub

' A linked list kept in arrays, with a free list
Private nxt(1 To 10) As Long, valu(1 To 10) As String, head As Long, free As Long

Sub ListInit()
    Dim i As Long
    For i = 1 To 9
        nxt(i) = i + 1
    Next
    nxt(10) = 0
    free = 1: head = 0
End Sub

Sub ListInsertSorted(ByVal s As String)
    Dim node As Long, p As Long, q As Long
    If free = 0 Then Err.Raise 7
    node = free: free = nxt(free)
    valu(node) = s
    p = head: q = 0
    Do While p <> 0
        If valu(p) > s Then Exit Do
        q = p: p = nxt(p)
    Loop
    nxt(node) = p
    If q = 0 Then head = node Else nxt(q) = node
End Sub

Sub ListRemove(ByVal s As String)
    Dim p As Long, q As Long
    p = head
    Do While p <> 0
        If valu(p) = s Then
            If q = 0 Then head = nxt(p) Else nxt(q) = nxt(p)
            nxt(p) = free: free = p
            Exit Sub
        End If
        q = p: p = nxt(p)
    Loop
End Sub

Function ListText() As String
    Dim p As Long, s As String
    p = head
    Do While p
        s = s & valu(p) & IIf(nxt(p), ">", "")
        p = nxt(p)
    Loop
    ListText = s
End Function

Function Total(ParamArray nums() As Variant) As Double
    Dim v As Variant
    For Each v In nums
        If IsArray(v) Then
            Dim w As Variant
            For Each w In v
                Total = Total + w
            Next
        Else
            Total = Total + v
        End If
    Next
End Function

Function Greet(Optional ByVal name As Variant, Optional ByVal punct As String = "!") As String
    If IsMissing(name) Then name = "world"
    Greet = "Hello, " & name & punct
End Function

Function Counter() As Long
    Static calls As Long
    calls = calls + 1
    Counter = calls
End Function

Sub Swap(ByRef a As Variant, ByRef b As Variant)
    Dim t As Variant
    t = a: a = b: b = t
End Sub

Sub Bump(ByVal a As Long, ByRef b As Long)
    a = a + 1: b = b + 1
End Sub

Function Ackermann(ByVal m As Long, ByVal n As Long) As Long
    If m = 0 Then
        Ackermann = n + 1
    ElseIf n = 0 Then
        Ackermann = Ackermann(m - 1, 1)
    Else
        Ackermann = Ackermann(m - 1, Ackermann(m, n - 1))
    End If
End Function

Function Hanoi(ByVal n As Integer, ByVal a As String, ByVal b As String, ByVal c As String) As String
    If n = 0 Then Exit Function
    Hanoi = Hanoi(n - 1, a, c, b) & a & c & " " & Hanoi(n - 1, b, a, c)
End Function

Sub Main
    Set sbw = New StringBuilder
    sbw.Append("Hello").Append(", ").Append "builder"
    Debug.Print sbw.ToString; "|"; sbw; "|"; sbw.Length
    sbw.Length = 5
    sbw.Append " again and again and again"
    Debug.Print sbw; " grows="; grows
    On Error Resume Next
    sbw.Length = 99
    Debug.Print Err.Number; Err.Source; " "; Err.Description
    On Error GoTo 0

    Dim h As New MinHeap
    h.Push 5, "five"
    h.Push 1, "one"
    h.Push 3, "three"
    h.Push 4, "four"
    h.Push 2, "two"
    h.Push 0.5, 1.5
    Dim out As String
    Do While h.Count > 1
        out = out & h.Pop & " "
    Loop
    Debug.Print out
    On Error Resume Next
    h.Pop
    h.Pop
    Debug.Print Err.Number - vbObjectError; Err.Description
    On Error GoTo 0
    Set h = Nothing

    ListInit
    Dim w As Variant
    For Each w In Split("pear fig apple kiwi date")
        ListInsertSorted w
    Next
    Debug.Print ListText
    ListRemove "apple": ListRemove "kiwi": ListRemove "none"
    ListInsertSorted "banana"
    Debug.Print ListText; " free="; free

    Debug.Print Total(1, 2.5, Array(10, 20), -3)
    Debug.Print Total()
    Debug.Print Greet(); " "; Greet("Ann"); " "; Greet(, "?"); " "; Greet(punct:=".", name:="Bo")
    Counter: Counter
    Debug.Print Counter()
    Dim x As Variant, y As Variant, p As Long, q As Long
    x = 1: y = "two"
    Swap x, y
    Debug.Print x; y
    ' Parentheses around a variable of the parameter's type do not make a copy.
    Bump p, q
    Bump (p), (q)
    Debug.Print p; q
    Bump p, (q)
    Call Bump((p), q)
    Debug.Print p; q
    Debug.Print Ackermann(2, 3); " "; Hanoi(3, "A", "B", "C")
End Sub
' expect: grown to 16
' expect: Hello, builder|Hello, builder| 14
' expect: grown to 32
' expect: Hello again and again and again grows= 2
' expect:  5StringBuilder Bad length
' expect: 1.5 one two three four
' expect:  1Heap is empty
' expect: heap gone with 0left
' expect: apple>date>fig>kiwi>pear
' expect: banana>date>fig>pear free= 3
' expect:  30.5
' expect:  0
' expect: Hello, world! Hello, Ann! Hello, world? Hello, Bo.
' expect:  3
' expect: two 1
' expect:  0 2
' expect:  0 4
' expect:  9 AC AB CB AC BA BC AC
