'#Language "OVB.NET"
' A calculator in the .NET dialect: a tokenizer over Char tests, the shunting-yard algorithm from infix to postfix
' with precedence, right-associative powers, unary minus and two-argument functions, a postfix evaluator over an
' array used as a stack, variables in an array of structures, and errors thrown as exceptions of distinct types.
Structure Binding
    Public Name As String
    Public Value As Double
End Structure

Dim vars(9) As Binding
Dim varCount As Integer = 0

Sub SetVar(ByVal name As String, ByVal value As Double)
    For i As Integer = 0 To varCount - 1
        If vars(i).Name = name Then
            vars(i).Value = value
            Exit Sub
        End If
    Next
    vars(varCount).Name = name
    vars(varCount).Value = value
    varCount += 1
End Sub

Function GetVar(ByVal name As String) As Double
    For i As Integer = 0 To varCount - 1
        If vars(i).Name = name Then Return vars(i).Value
    Next
    Throw New ArgumentException("unknown variable " & name)
End Function

Function Tokenize(ByVal text As String) As String()
    Dim tokens() As String
    ReDim tokens(text.Length)
    Dim n As Integer = 0
    Dim i As Integer = 0
    Dim previous As String = ""
    While i < text.Length
        Dim c As Char = text.Chars(i)
        If Char.IsWhiteSpace(c) Then
            i += 1
        Else
            Dim start As Integer = i
            If Char.IsDigit(c) OrElse c = "."c Then
                While i < text.Length AndAlso (Char.IsDigit(text.Chars(i)) OrElse text.Chars(i) = "."c)
                    i += 1
                End While
            ElseIf Char.IsLetter(c) Then
                While i < text.Length AndAlso Char.IsLetterOrDigit(text.Chars(i))
                    i += 1
                End While
            ElseIf "+-*/^(),".IndexOf(c) >= 0 Then
                i += 1
            Else
                Throw New FormatException("unexpected '" & c & "' at " & (i + 1))
            End If
            Dim token As String = text.Substring(start, i - start)
            ' A minus where no operand can end is a sign.
            If token = "-" AndAlso (previous = "" OrElse "+-*/^(,".IndexOf(previous) >= 0 OrElse previous = "neg") Then token = "neg"
            tokens(n) = token
            n += 1
            previous = token
        End If
    End While
    ReDim Preserve tokens(n - 1)
    Return tokens
End Function

Function Precedence(ByVal op As String) As Integer
    Select Case op
        Case "+", "-" : Return 1
        Case "*", "/" : Return 2
        Case "neg" : Return 3
        Case "^" : Return 4
        Case Else : Return 0
    End Select
End Function

Function IsFunction(ByVal token As String) As Boolean
    Return token = "max" OrElse token = "min" OrElse token = "sqrt"
End Function

Function ToPostfix(ByVal tokens() As String) As String
    Dim output As String = ""
    Dim stack() As String
    ReDim stack(UBound(tokens) + 1)
    Dim top As Integer = -1
    For Each t As String In tokens
        If Char.IsDigit(t.Chars(0)) OrElse t.Chars(0) = "."c Then
            output &= t & " "
        ElseIf IsFunction(t) Then
            top += 1
            stack(top) = t
        ElseIf Char.IsLetter(t.Chars(0)) AndAlso t <> "neg" Then
            output &= t & " "
        ElseIf t = "," Then
            While top >= 0 AndAlso stack(top) <> "("
                output &= stack(top) & " "
                top -= 1
            End While
            If top < 0 Then Throw New FormatException("comma outside a call")
        ElseIf t = "(" Then
            top += 1
            stack(top) = t
        ElseIf t = ")" Then
            While top >= 0 AndAlso stack(top) <> "("
                output &= stack(top) & " "
                top -= 1
            End While
            If top < 0 Then Throw New FormatException("unbalanced )")
            top -= 1
            If top >= 0 AndAlso IsFunction(stack(top)) Then
                output &= stack(top) & " "
                top -= 1
            End If
        Else
            Dim rightAssoc As Boolean = (t = "^" OrElse t = "neg")
            While top >= 0 AndAlso stack(top) <> "(" AndAlso Not IsFunction(stack(top)) AndAlso _
                  (Precedence(stack(top)) > Precedence(t) OrElse (Precedence(stack(top)) = Precedence(t) AndAlso Not rightAssoc))
                output &= stack(top) & " "
                top -= 1
            End While
            top += 1
            stack(top) = t
        End If
    Next
    While top >= 0
        If stack(top) = "(" Then Throw New FormatException("unbalanced (")
        output &= stack(top) & " "
        top -= 1
    End While
    Return output.TrimEnd()
End Function

Function EvalPostfix(ByVal postfix As String) As Double
    Dim items() As String = postfix.Split(" "c)
    Dim stack() As Double
    ReDim stack(UBound(items) + 1)
    Dim top As Integer = -1
    For Each t As String In items
        Select Case t
            Case "+", "-", "*", "/", "^", "max", "min"
                If top < 1 Then Throw New InvalidOperationException("missing operand for " & t)
                Dim b As Double = stack(top)
                Dim a As Double = stack(top - 1)
                top -= 1
                Select Case t
                    Case "+" : stack(top) = a + b
                    Case "-" : stack(top) = a - b
                    Case "*" : stack(top) = a * b
                    Case "/"
                        If b = 0 Then Throw New DivideByZeroException("division by zero in postfix")
                        stack(top) = a / b
                    Case "^" : stack(top) = a ^ b
                    Case "max" : stack(top) = IIf(a > b, a, b)
                    Case "min" : stack(top) = IIf(a < b, a, b)
                End Select
            Case "neg", "sqrt"
                If top < 0 Then Throw New InvalidOperationException("missing operand for " & t)
                If t = "neg" Then stack(top) = -stack(top) Else stack(top) = Sqr(stack(top))
            Case Else
                top += 1
                If Char.IsLetter(t.Chars(0)) Then stack(top) = GetVar(t) Else stack(top) = Val(t)
        End Select
    Next
    If top <> 0 Then Throw New InvalidOperationException(top + 1 & " values left")
    Return stack(0)
End Function

Sub Run(ByVal text As String)
    Try
        Dim postfix As String = ToPostfix(Tokenize(text))
        Debug.Print(text & " => " & postfix & " => " & EvalPostfix(postfix))
    Catch ex As FormatException
        Debug.Print(text & " => syntax: " & ex.Message)
    Catch ex As ArgumentException
        Debug.Print(text & " => name: " & ex.Message)
    Catch ex As Exception
        Debug.Print(text & " => " & TypeName(ex) & ": " & ex.Message)
    End Try
End Sub

Sub Main()
    SetVar("x", 4)
    SetVar("rate", 0.5)
    Run("1 + 2 * 3")
    Run("(1 + 2) * 3")
    Run("2 ^ 3 ^ 2")
    Run("-x ^ 2")
    Run("10 - -3 - 2")
    Run("max(3, x * 2) / min(8, 2 + 2)")
    Run("sqrt(x) + rate * 10")
    Run("100 / (x - 4)")
    Run("y + 1")
    Run("(1 + 2")
    Run("1 + 2)")
    Run("2 # 3")
    Run("1 2")
    SetVar("x", 9)
    Run("sqrt(x) - 1.5")
End Sub
' expect: 1 + 2 * 3 => 1 2 3 * + => 7
' expect: (1 + 2) * 3 => 1 2 + 3 * => 9
' expect: 2 ^ 3 ^ 2 => 2 3 2 ^ ^ => 512
' expect: -x ^ 2 => x 2 ^ neg => -16
' expect: 10 - -3 - 2 => 10 3 neg - 2 - => 11
' expect: max(3, x * 2) / min(8, 2 + 2) => 3 x 2 * max 8 2 2 + min / => 2
' expect: sqrt(x) + rate * 10 => x sqrt rate 10 * + => 7
' expect: 100 / (x - 4) => DivideByZeroException: division by zero in postfix
' expect: y + 1 => name: unknown variable y
' expect: (1 + 2 => syntax: unbalanced (
' expect: 1 + 2) => syntax: unbalanced )
' expect: 2 # 3 => syntax: unexpected '#' at 3
' expect: 1 2 => InvalidOperationException: 2 values left
' expect: sqrt(x) - 1.5 => x sqrt 1.5 - => 1.5
