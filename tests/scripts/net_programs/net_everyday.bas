'#Language "OVB.NET"
'#Uses "integer_sort.bas"
' The statements a VB.NET user writes every day: shared Dim types, Static memo arrays, Select Case with lists,
' ranges and Is, Select Case True, Optional and named arguments, ParamArray, ByRef and ByVal arrays, While and
' Do loops with Exit, negative steps, the Mid statement, single-line If with Else, GoTo, recursion and a sort.
Option Explicit On
Const Limit As Integer = 10
Private Const Greeting = "hi"

Function Fib(ByVal n As Integer) As Long
    Static memo(90) As Long
    If n < 2 Then Return n
    If memo(n) <> 0 Then Return memo(n)
    memo(n) = Fib(n - 1) + Fib(n - 2)
    Return memo(n)
End Function

Function Classify(ByVal n As Integer) As String
    Select Case n
        Case Is < 0 : Classify = "neg"
        Case 0 : Classify = "zero"
        Case 1, 3, 5 To 7 : Classify = "odd-ish"
        Case 2, 4, 8 To Limit : Classify = "even-ish"
        Case Else
            Classify = "big"
            Exit Function
    End Select
    Classify &= "!"
End Function

Function Kind(ByVal v As Object) As String
    Select Case True
        Case TypeOf v Is String : Return "text"
        Case v Is Nothing : Return "nothing"
        Case IsNumeric(v) AndAlso v > 100 : Return "large number"
        Case IsNumeric(v) : Return "number"
    End Select
    Return "other"
End Function

Function Describe(ByVal name As String, Optional ByVal title As String = "", Optional ByVal age As Integer = -1, Optional ByVal extra As Object = Nothing) As String
    Dim s As String = IIf(title = "", name, title & " " & name)
    If age >= 0 Then s &= " (" & age & ")"
    If extra IsNot Nothing Then s &= " +" & extra.ToString()
    Return s
End Function

Function Total(ByVal ParamArray items() As Object) As Double
    Dim sum As Double = 0
    For Each it As Object In items
        If IsArray(it) Then
            For Each inner As Object In it
                sum += inner
            Next
        Else
            sum += CDbl(it)
        End If
    Next
    Return sum
End Function

Sub Triple(ByRef n As Integer)
    n *= 3
End Sub

Sub Fill(ByVal arr() As Integer)
    arr(0) = 42
End Sub

Sub Grow(ByRef arr() As Integer)
    ReDim Preserve arr(UBound(arr) + 2)
    arr(UBound(arr)) = 7
End Sub

Function Depth(ByVal n As Integer) As Integer
    If n = 0 Then Return 0
    Return Depth(n - 1) + 1
End Function

Function DeepThrow(ByVal n As Integer, ByRef unwound As Integer) As Integer
    Try
        If n = 0 Then Throw New InvalidOperationException("bottom")
        Return DeepThrow(n - 1, unwound)
    Finally
        unwound += 1
    End Try
End Function

Sub Main()
    Dim a, b As Integer
    Dim x As Integer = 5, y As String = "five", z As Double
    a = 1 : b = 2 : z = a / b
    Debug.Print(a & b & " " & x & y & " " & z & " " & TypeName(a) & TypeName(z))
    Debug.Print(Fib(10) & " " & Fib(50) & " " & Fib(90))
    Dim out As String = ""
    For i As Integer = -1 To 12 Step 3
        out &= i & "=" & Classify(i) & " "
    Next
    Debug.Print(out.TrimEnd())
    Debug.Print(Kind("s") & "," & Kind(Nothing) & "," & Kind(500) & "," & Kind(5.5) & "," & Kind(New Object() {}))
    Debug.Print(Describe("Ann") & "|" & Describe("Bo", "Dr") & "|" & Describe("Cy", age:=30) & "|" & Describe("Di", extra:=3.5, title:="Ms"))
    Dim nums() As Object = {1, 2, 3}
    Debug.Print(Total() & " " & Total(1, "2", 3.5) & " " & Total(nums, 10) & " " & Total(New Integer() {4, 5}))
    Dim n As Integer = 2
    Triple(n)
    Dim arr() As Integer = {1, 2, 3}
    Triple(arr(1))
    Fill(arr)
    Grow(arr)
    Debug.Print(n & " " & Join(arr, ",") & " " & UBound(arr))
    Dim w As Integer = 0
    While w < 100
        w += 7
        If w Mod 5 = 0 Then Exit While
    End While
    Dim k As Integer = 0
    Do
        k += 1
    Loop Until k * k > 50
    Dim m As Integer = 100
    Do Until m < 10
        m \= 3
    Loop
    Debug.Print(w & " " & k & " " & m)
    Dim down As String = ""
    For i As Integer = 10 To 1 Step -3
        down &= i
    Next
    Dim t As Double
    For t = 1 To 0 Step -0.25
    Next
    Debug.Print(down & " " & t)
    Dim s As String = "Hello World"
    Mid(s, 7, 5) = "Basic"
    Mid(s, 1) = "J"
    Debug.Print(s & " " & Left(s, 3) & Right(s, 2) & " " & s.ToLower().Replace("basic", "there").ToUpper())
    Dim c As Char = "x"c
    Dim code As Integer = Asc(c) + 1
    Debug.Print(Chr(code) & ChrW(code + 1) & " " & (c & "y") & " " & ("a"c < "b"c) & " " & StrDup(3, "ab") & " " & Space(2) & "|" & LSet("ab", 4) & "|" & RSet("ab", 4) & "|")
    If x > 3 Then Debug.Print("gt") Else Debug.Print("le")
    If x > 10 Then Debug.Print("a") : Debug.Print("b") Else Debug.Print("c") : Debug.Print("d")
    GoTo Skip
    Debug.Print("not printed")
Skip:
    Debug.Print(Greeting & " " & Limit & " " & (Limit \ 3) & " " & (2 + 3 * 4 ^ 2 / 8 - 1) & " " & (Not 0) & " " & (5 Xor 3) & " " & (True + True))
    Dim plus As String = "1" + "2"
    Dim mix As Object = CObj("3") + 4
    Debug.Print(plus & " " & mix & " " & TypeName(mix) & " " & ("a" & 1 + 2))
    Debug.Print(Depth(1000))
    Dim unwound As Integer = 0
    Try
        DeepThrow(200, unwound)
    Catch ex As InvalidOperationException
        Debug.Print(ex.Message & " " & unwound)
    End Try
    Dim count As Integer = 2000
    Dim data() As Integer
    ReDim data(count - 1)
    Dim seed As Long = 12345
    For i As Integer = 0 To count - 1
        seed = (seed * 1103515245 + 12345) Mod 2147483648L
        data(i) = CInt(seed Mod 100000)
    Next
    QuickSort(data, 0, count - 1)
    Dim sorted As Boolean = True
    For i As Integer = 1 To count - 1
        If data(i - 1) > data(i) Then sorted = False : Exit For
    Next
    Debug.Print(sorted & " " & data(0) & " " & data(count - 1))
End Sub
' expect: 12 5five 0.5 IntegerDouble
' expect: 55 12586269025 2880067194370816120
' expect: -1=neg! 2=even-ish! 5=odd-ish! 8=even-ish! 11=big
' expect: text,nothing,large number,number,other
' expect: Ann|Dr Bo|Cy (30)|Ms Di +3.5
' expect: 0 6.5 16 9
' expect: 6 1,6,3,0,7 4
' expect: 35 8 3
' expect: 10741 -0.25
' expect: Jello Basic Jelic JELLO THERE
' expect: yz xy True aaa   |ab  |  ab|
' expect: gt
' expect: c
' expect: d
' expect: hi 10 3 7 -1 6 -2
' expect: 12 7 Double a3
' expect:  1000
' expect: bottom 201
' expect: True 16 99992
