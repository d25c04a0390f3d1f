'#Language "OVB-COM"
'#Uses "stack.cls"
Option Explicit
' A reverse Polish calculator on a stack class: a default property with an index, an event that passes Me, errors
' raised in a method and caught by the caller, and the order in which instances end.
Dim WithEvents st As Stack
Dim emptied As String

Function Rpn(ByVal expr As String) As Variant
    Dim tok As Variant, a As Variant, b As Variant
    Set st = New Stack
    st.Label = "rpn"
    For Each tok In Split(expr, " ")
        Select Case tok
            Case "+", "-", "*", "/", "^"
                b = st.Pop(): a = st.Pop()
                Select Case tok
                    Case "+": st.Push a + b
                    Case "-": st.Push a - b
                    Case "*": st.Push a * b
                    Case "/": st.Push a / b
                    Case "^": st.Push a ^ b
                End Select
            Case Is = ""
            Case Else
                If Not IsNumeric(tok) Then Err.Raise 13, , "bad token " & tok
                st.Push CDbl(tok)
        End Select
    Next
    Rpn = st.Pop()
    If st.Count <> 0 Then Rpn = "leftover"
    Set st = Nothing
End Function

Sub Main
    Debug.Print Rpn("3 4 + 2 *")
    Debug.Print emptied
    Debug.Print Rpn("2 10 ^ 24 -")
    On Error Resume Next
    Debug.Print Rpn("1 +")
    Debug.Print Err.Number; " "; Err.Source; " "; Err.Description
    Err.Clear
    Debug.Print Rpn("1 x +")
    Debug.Print Err.Number; " "; Err.Description
    On Error GoTo 0
    Dim s As New Stack
    s.Label = "s"
    s.Push 1: s.Push "two": s.Push 3.5
    Debug.Print s.Count; s.Capacity(); s(1); s.Item(2)
    s(1) = "TWO"
    Debug.Print s(1)
    Dim t As Stack
    Set t = s
    t.Push s
    Debug.Print t.Count; TypeName(s.Item(0))
    Dim back As Object
    Set back = t.Pop()
    Debug.Print back Is s; ObjPtr(back) = ObjPtr(t)
    Set back = Nothing
    Set t = Nothing
    Debug.Print "releasing"
    Set s = Nothing
    Debug.Print "done"
End Sub

Private Sub st_Emptied(ByVal who As Stack)
    emptied = emptied & "[" & who.Label & "]"
End Sub

' expect: bye rpn with 0
' expect:  14
' expect: [rpn][rpn][rpn]
' expect: bye rpn with 0
' expect:  1000
' expect:  1001 Stack.Pop stack is empty
' expect: bye rpn with 0
' expect:  13 bad token x
' expect:  3 4two 3.5
' expect: TWO
' expect:  4Long
' expect: TrueTrue
' expect: releasing
' expect: bye s with 3
' expect: done
' expect: bye rpn with 1
