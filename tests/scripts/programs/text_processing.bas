'#Language "OVB-COM"
' Text processing: counting and capitalising words, reversing, searching, splitting and joining, replacing,
' the Mid statement, Like, padding, comparing, and turning text into numbers.
Option Explicit

Function WordCount(ByVal s As String) As Long
    Dim parts() As String, i As Long, n As Long
    s = Trim$(s)
    Do While InStr(s, "  ") > 0
        s = Replace(s, "  ", " ")
    Loop
    If s = "" Then WordCount = 0: Exit Function
    parts = Split(s, " ")
    WordCount = UBound(parts) - LBound(parts) + 1
End Function

Function Capitalize(ByVal s As String) As String
    Dim w As Variant, out As String
    For Each w In Split(s, " ")
        If Len(w) > 0 Then
            out = out & UCase$(Left$(w, 1)) & LCase$(Mid$(w, 2)) & " "
        End If
    Next
    Capitalize = RTrim$(out)
End Function

Function Reverse(ByVal s As String) As String
    Dim i As Long, r As String
    For i = Len(s) To 1 Step -1
        r = r & Mid(s, i, 1)
    Next i
    Reverse = r
End Function

Sub Main
    Dim line As String
    line = "  the quick   brown fox jumps over the lazy dog  "
    Debug.Print WordCount(line)
    Debug.Print "[" & Capitalize(Trim(line)) & "]"
    Debug.Print Reverse("stressed")
    Debug.Print StrReverse("drawer")
    Debug.Print InStr(1, "Hello World", "o"); InStr(6, "Hello World", "o"); InStrRev("Hello World", "o")
    Debug.Print InStr("ABCabc", "b"); InStr(3, "ABCabc", "")
    Dim csv As String, fields() As String
    csv = "name,age,,city"
    fields = Split(csv, ",")
    Debug.Print UBound(fields); "|"; fields(2); "|"; fields(3)
    Debug.Print Join(fields, ";")
    Debug.Print Replace("aaaa", "a", "b", 2, 2)
    Debug.Print Replace("Hello hello HELLO", "hello", "bye")
    Dim s As String
    s = "abcdef"
    Mid(s, 2, 3) = "XYZW"
    Debug.Print s
    Mid$(s, 5) = "12345"
    Debug.Print s
    Debug.Print "abc" Like "a*"; "abc" Like "a?c"; "a1c" Like "a#c"; "abc" Like "[a-c]bc"; "dbc" Like "[!a-c]bc"
    Debug.Print LCase("ABC"); Len(String(5, "x")); String(3, 65); Len(String(2, ""))
    Debug.Print Asc("A"); Chr(66); AscW(ChrW(8364)); Asc(Chr(0)) = 0
    Debug.Print Format(1234.5, "#,##0.00"); " "; Format(0.256, "0.0%"); " "; Format(-3, "0;(0)")
    Debug.Print Format("abc", ">"); Format(42, "00000"); Format(3.14159, "0.000")
    Debug.Print Space(3) & "|"; LTrim("  x  ") & "|"; Left("abc", 10); Right("abc", 2)
    Debug.Print StrComp("a", "B"); StrComp("a", "B", vbTextCompare); StrComp("b", "a")
    Debug.Print Val("  12.5abc"); Val("&H10"); Val("1e3"); CStr(Val("-.5"))
    Debug.Print UCase(Left("hello", 1)) & Mid("hello", 2)
    Debug.Print Len(Trim(vbTab & "x" & vbTab))
    Debug.Print StrConv("hello world", vbUpperCase); " "; StrConv("MiXeD", vbLowerCase)
    Dim pieces As Variant
    pieces = Split("a,b,,c,d", ",", 3)
    Debug.Print UBound(pieces); " "; pieces(2); " "; UBound(Split("")); " "; UBound(Split("abc", ""))
    Debug.Print Replace("abcabc", "b", "XY", 3); " "; Replace("abc", "", "x"); " "; Replace("aaa", "a", "b", , 0)
    Debug.Print Mid("abc", 10) = ""; InStrRev("abcabc", "bc", 4); InStrRev("abc", ""); Right("abc", 0) = ""
End Sub
' expect:  9
' expect: [The Quick Brown Fox Jumps Over The Lazy Dog]
' expect: desserts
' expect: reward
' expect:  5 8 8
' expect:  5 1
' expect:  3||city
' expect: name;age;;city
' expect: bba
' expect: Hello bye HELLO
' expect: aXYZef
' expect: aXYZ12
' expect: TrueTrueTrueTrueTrue
' expect: abc 5AAA 2
' expect:  65B 8364True
' expect: 1,234.50 25.6% (3)
' expect: ABC000423.142
' expect:    |x  |abcbc
' expect:  1-1 1
' expect:  12.5 16 1000-0.5
' expect: Hello
' expect:  3
' expect: HELLO WORLD mixed
' expect:  2 ,c,d -1  0
' expect: caXYc abc aaa
' expect: True 2 3True
