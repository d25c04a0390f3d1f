'#Language "OVB.NET"
'#Uses "net_tracer.cls"
' A calculator: a tokenizer over Chars into an array of structures, a recursive descent parser with Long
' arithmetic, faults thrown as exceptions and caught by type and filter, overflow of Long and of a narrowing
' CInt, and a Using block whose resource is disposed however Evaluate is left.
Option Strict On

Enum TokenKind
    Number = 1
    Name = 2
    Op = 4
    LParen = 8
    RParen = 16
    Finish = 32
End Enum

Structure Token
    Public Kind As TokenKind
    Public Text As String
    Public Value As Long
End Structure

Private tokens() As Token
Private pos As Integer
Private names() As String = {"ten", "big", "neg"}
Private values() As Long = {10, 2147483647, -5}

Function Tokenize(ByVal src As String) As Integer
    Dim count As Integer = 0
    ReDim tokens(src.Length)
    Dim i As Integer = 0
    Do While i < src.Length
        Dim c As Char = src.Chars(i)
        Dim t As Token
        If Char.IsWhiteSpace(c) Then
            i += 1
        ElseIf Char.IsDigit(c) Then
            Dim start As Integer = i
            Do
                i += 1
                If i >= src.Length Then Exit Do
            Loop While Char.IsDigit(src.Chars(i))
            t.Kind = TokenKind.Number
            t.Text = src.Substring(start, i - start)
            t.Value = CLng(t.Text)
            tokens(count) = t
            count += 1
        ElseIf Char.IsLetter(c) Then
            Dim first As Integer = i
            While i < src.Length AndAlso Char.IsLetterOrDigit(src.Chars(i))
                i += 1
            End While
            t.Kind = TokenKind.Name
            t.Text = src.Substring(first, i - first).ToLower()
            tokens(count) = t
            count += 1
        Else
            Select Case c
                Case "("c : t.Kind = TokenKind.LParen
                Case ")"c : t.Kind = TokenKind.RParen
                Case "+"c, "-"c, "*"c, "/"c, "%"c, "^"c : t.Kind = TokenKind.Op
                Case Else
                    Throw New FormatException(String.Format("unexpected '{0}' at {1}", c, i + 1))
            End Select
            t.Text = c
            tokens(count) = t
            count += 1
            i += 1
        End If
    Loop
    tokens(count).Kind = TokenKind.Finish
    tokens(count).Text = ""
    Return count
End Function

Function Peek() As Token
    Return tokens(pos)
End Function

Function Lookup(ByVal name As String) As Long
    For k As Integer = 0 To UBound(names)
        If String.Compare(names(k), name, True) = 0 Then Return values(k)
    Next
    Throw New ArgumentException("unknown name " & name, "name")
End Function

Function Primary() As Long
    Dim t As Token = Peek()
    pos += 1
    Select Case t.Kind
        Case TokenKind.Number : Return t.Value
        Case TokenKind.Name : Return Lookup(t.Text)
        Case TokenKind.LParen
            Dim v As Long = Expr()
            If Peek().Kind <> TokenKind.RParen Then Throw New FormatException("missing )")
            pos += 1
            Return v
        Case TokenKind.Op
            If t.Text = "-" Then Return -Primary()
    End Select
    Throw New FormatException("unexpected end")
End Function

Function Power() As Long
    Dim b As Long = Primary()
    If Peek().Text = "^" Then
        pos += 1
        Dim e As Long = Power()
        Dim r As Long = 1
        For k As Long = 1 To e
            r = r * b
        Next
        Return r
    End If
    Return b
End Function

Function Term() As Long
    Dim v As Long = Power()
    Do
        Dim op As String = Peek().Text
        Select Case op
            Case "*" : pos += 1 : v *= Power()
            Case "/" : pos += 1 : v \= Power()
            Case "%" : pos += 1 : v = v Mod Power()
            Case Else : Exit Do
        End Select
    Loop
    Return v
End Function

Function Expr() As Long
    Dim v As Long = Term()
    While (Peek().Kind And (TokenKind.Op Or TokenKind.Finish)) <> 0
        Dim op As String = Peek().Text
        If op = "+" Then
            pos += 1
            v += Term()
        ElseIf op = "-" Then
            pos += 1
            v -= Term()
        Else
            Exit While
        End If
    End While
    Return v
End Function

Function Evaluate(ByVal src As String, ByRef fits As Boolean) As Long
    Using tr As New Tracer
        tr.Label = src
        Tokenize(src)
        pos = 0
        Dim v As Long = Expr()
        If Peek().Kind <> TokenKind.Finish Then Throw New FormatException("extra text at token " & (pos + 1))
        Try
            Dim narrow As Integer = CInt(v)
            fits = True
        Catch ex As OverflowException
            fits = False
        End Try
        Return v
    End Using
End Function

Sub Main
    Dim inputs() As String = {"1 + 2 * 3", "(1 + 2) * 3", "2 ^ 3 ^ 2", "-7 % 3 + ten", "big + 1", "BIG * big", "100 / (ten - 10)", "3 $ 4", "(1 + 2", "unknown * 2", "2 ^ 62 * 2", "1 2"}
    Dim okCount As Integer = 0
    For Each src As String In inputs
        Dim fits As Boolean
        Dim outcome As String = "?"
        Try
            Dim v As Long = Evaluate(src, fits)
            outcome = v.ToString() & IIf(fits, "", " (Long)").ToString()
            okCount += 1
        Catch ex As FormatException
            outcome = "syntax: " & ex.Message
        Catch ex As DivideByZeroException
            outcome = "division by zero"
        Catch ex As ArgumentException When ex.ParamName = "name"
            outcome = ex.Message.Substring(0, ex.Message.IndexOf(vbCr))
        Catch ex As OverflowException
            outcome = "overflow " & Err.Number
        Finally
            Debug.Print(src.PadRight(16) & "=> " & outcome)
        End Try
    Next
    Debug.Print(String.Format("{0} of {1} evaluated", okCount, UBound(inputs) + 1))
End Sub
' expect:   done 1 + 2 * 3
' expect: 1 + 2 * 3       => 7
' expect:   done (1 + 2) * 3
' expect: (1 + 2) * 3     => 9
' expect:   done 2 ^ 3 ^ 2
' expect: 2 ^ 3 ^ 2       => 512
' expect:   done -7 % 3 + ten
' expect: -7 % 3 + ten    => 9
' expect:   done big + 1
' expect: big + 1         => 2147483648 (Long)
' expect:   done BIG * big
' expect: BIG * big       => 4611686014132420609 (Long)
' expect:   done 100 / (ten - 10)
' expect: 100 / (ten - 10)=> division by zero
' expect:   done 3 $ 4
' expect: 3 $ 4           => syntax: unexpected '$' at 3
' expect:   done (1 + 2
' expect: (1 + 2          => syntax: missing )
' expect:   done unknown * 2
' expect: unknown * 2     => unknown name unknown
' expect:   done 2 ^ 62 * 2
' expect: 2 ^ 62 * 2      => overflow 10062
' expect:   done 1 2
' expect: 1 2             => syntax: extra text at token 2
' expect: 6 of 12 evaluated
