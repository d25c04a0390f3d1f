'#Language "OVB-COM"
' Control flow as business macros use it: Exit Function from a For inside With blocks inside a Select, Exit For
' and Exit Do from nested loops, GoTo out of a While, Select Case with Is, To and lists over numbers and strings,
' Do loops with compound conditions, Optional parameters with defaults and IsMissing, a ParamArray handed on and
' copied, a returned array and a returned record passed by reference and copied, Static scalars and Static arrays,
' IIf and Choose, and On Error Resume Next after errors in the heads of For, Select, If and Do statements.
Option Explicit

Type Address
    City As String
    Zip As String
End Type

Type Customer
    Name As String
    Home As Address
    Scores(1 To 3) As Integer
End Type

Function Find(c() As Customer, ByVal city As String) As Integer
    Dim i As Integer, j As Integer
    For i = LBound(c) To UBound(c)
        With c(i)
            With .Home
                Select Case .City
                    Case city
                        For j = 1 To 3
                            If c(i).Scores(j) > 5 Then
                                Find = i * 10 + j
                                Exit Function
                            End If
                        Next
                End Select
            End With
        End With
    Next
    Find = -1
End Function

Function Describe(ByVal n As Long) As String
    Select Case n
        Case Is < 0: Describe = "negative"
        Case 0: Describe = "none"
        Case 1 To 3, 5: Describe = "few"
        Case 4, 6 To 9: Describe = "several"
        Case Else: Describe = "many"
    End Select
End Function

Function Grade(ByVal s As String) As String
    Select Case s
        Case "A" To "Czz": Grade = "top"
        Case "D", "E": Grade = "mid"
        Case Is >= "X": Grade = "end"
        Case Else: Grade = "other"
    End Select
End Function

Function SumOf(xs As Variant) As Double
    Dim v As Variant
    For Each v In xs
        SumOf = SumOf + v
    Next
End Function

Function Tally(ParamArray xs() As Variant) As Double
    Tally = SumOf(xs)
End Function

Function Forward(ByVal label As String, ParamArray rest() As Variant) As String
    Dim a As Variant
    a = rest
    Forward = label & "=" & SumOf(rest) & " n=" & (UBound(a) - LBound(a) + 1)
End Function

Function Names() As String()
    Dim r(1 To 3) As String
    r(1) = "ann": r(2) = "bo": r(3) = "cy"
    Names = r
End Function

' Copies of a parameter bound to a returned array leave the parameter whole.
Function Capitalised(xs() As String) As String
    Dim a As Variant, b() As String
    a = xs
    b = xs
    xs(1) = UCase(xs(1))
    Capitalised = LBound(xs) & "-" & UBound(xs) & " " & Join(xs, ",") & " " & Join(a, ",") & " " & Join(b, ",")
End Function

Function NewCustomer(ByVal name As String, ByVal city As String) As Customer
    NewCustomer.Name = name
    NewCustomer.Home.City = city
    NewCustomer.Scores(1) = Len(name)
End Function

Function Moved(c As Customer) As String
    Dim d As Customer
    d = c
    d.Home.City = "Bergen"
    Moved = c.Name & " " & c.Home.City & c.Scores(1) & " " & d.Name & " " & d.Home.City & d.Scores(1)
End Function

Function Greet(Optional ByVal name As Variant, Optional ByVal times As Integer = 2) As String
    If IsMissing(name) Then name = "nobody"
    Greet = String(times, "*") & name
End Function

Function Counter() As Long
    Static n As Long
    n = n + 1
    Counter = n
End Function

Function Memo(ByVal i As Integer) As Long
    Static cache(1 To 10) As Long
    If cache(i) = 0 Then cache(i) = i * i: Debug.Print "compute"; i
    Memo = cache(i)
End Function

Function History(ByVal item As String) As String
    Static items() As String, n As Integer
    n = n + 1
    ReDim Preserve items(1 To n)
    items(n) = item
    History = Join(items, "+")
End Function

Function Bad(ByVal n As Integer) As Integer
    Err.Raise 4000 + n, "Bad", "bad " & n
End Function

' Resume Next goes on at the line after the failing one, which is the first line of the block.
Sub Heads()
    On Error Resume Next
    Dim i As Integer
    For i = 1 To Bad(1)
        Debug.Print "for body"; Err.Number
    Next
    Err.Clear
    Select Case Bad(2)
        Case 1: Debug.Print "case one"
        Case Else: Debug.Print "case else"
    End Select
    Debug.Print "after select"; Err.Number
    If Bad(3) > 0 Then
        Debug.Print "then part"; Err.Number
    Else
        Debug.Print "else part"
    End If
    Do While Bad(4) < 1
        Debug.Print "do body"; Err.Number
        Exit Do
    Loop
    Debug.Print "heads end"
End Sub

Sub Main
    Dim c(1 To 3) As Customer
    c(1).Name = "Ann": c(1).Home.City = "Oslo": c(1).Scores(2) = 4
    c(2).Name = "Ben": c(2).Home.City = "Rome": c(2).Scores(3) = 9
    c(3).Name = "Cy": c(3).Home.City = "Oslo": c(3).Scores(1) = 7
    Debug.Print Find(c, "Oslo"); Find(c, "Rome"); Find(c, "Nice")

    Dim k As Variant
    For Each k In Array(-2, 0, 2, 5, 6, 10)
        Debug.Print Describe(k); " ";
    Next
    Debug.Print
    For Each k In Array("B", "Czz", "Czzz", "D", "Y", "M")
        Debug.Print Grade(k); " ";
    Next
    Debug.Print

    Debug.Print Tally(1, 2); Tally(); " "; Forward("sum", 1, 2, 3.5); " "; Forward("none")
    Debug.Print Capitalised(Names())
    Debug.Print Moved(NewCustomer("Dag", "Oslo"))
    Debug.Print Greet(); " "; Greet("Ann"); " "; Greet(, 3); " "; Greet("Bo", 1)
    Debug.Print Counter(); Counter(); Counter()
    Debug.Print Memo(3); Memo(3); Memo(4)
    Debug.Print History("a"); " "; History("b"); " "; History("c")
    Debug.Print IIf(Counter() > 3, "big", "small"); " "; Choose(2, "a", "b", "c"); " "; IsNull(Choose(5, "a", "b"))

    Dim i As Integer, j As Integer, n As Integer, w As Integer, found As String
    For i = 1 To 10
        Do
            j = j + 1
            If i * j = 12 Then found = i & "x" & j: Exit For
            If j >= 6 Then j = 0: Exit Do
        Loop
    Next
    Debug.Print "found "; found; " i="; i
    Dim x As Variant, y As Variant
    n = 0
    For Each x In Array(1, 2, 3)
        For Each y In Array("a", "b", "c")
            n = n + 1
            If y = "b" And x = 2 Then Exit For
        Next
    Next
    Debug.Print "pairs"; n
    n = 0
    Do
        n = n + 1
        Select Case n
            Case 1, 2: w = w + 10
            Case 3
                Do
                    w = w + 1
                    If w > 22 Then Exit Do
                Loop
            Case Else: Exit Do
        End Select
    Loop
    Debug.Print "w"; w; " n"; n
    n = 0
    While n < 10
        n = n + 3
        If n = 6 Then GoTo out
    Wend
out:
    Debug.Print "wend"; n

    Dim s As String, p As Integer
    s = "a,b;;c,,d"
    Do
        p = p + 1
    Loop While p < Len(s) And Mid(s, p, 1) <> ";"
    Debug.Print "semicolon at"; p
    p = 0
    Do Until p >= Len(s) Or (Mid(s, p + 1, 1) = "," And p > 3)
        p = p + 1
    Loop
    Debug.Print "comma after 3 at"; p + 1
    Heads
End Sub
' expect:  31 23-1
' expect: negative none few few several many 
' expect: top top other mid end other 
' expect:  3 0 sum=6.5 n=3 none=0 n=0
' expect: 1-3 ANN,bo,cy ann,bo,cy ann,bo,cy
' expect: Dag Oslo3 Dag Bergen3
' expect: **nobody **Ann ***nobody *Bo
' expect:  1 2 3
' expect: compute 3
' expect: compute 4
' expect:  9 9 16
' expect: a a+b a+b+c
' expect: big b True
' expect: found 2x6 i= 2
' expect: pairs 8
' expect: w 23 n 4
' expect: wend 6
' expect: semicolon at 4
' expect: comma after 3 at 7
' expect: for body 4001
' expect: after select 4002
' expect: then part 4003
' expect: do body 4004
' expect: heads end
