'#Language "OVB.NET"
' Text under Option Compare Text: comparisons, Select Case ranges, Like and StrComp ignore case; the string
' routines, Format and String.Format of numbers, Val and a CSV line with quoted fields.
Option Compare Text
Function Bucket(ByVal s As String) As String
    Select Case s
        Case "" : Return "empty"
        Case "a" To "m" : Return "first half"
        Case "N" To "Zzz" : Return "second half"
        Case Else : Return "other"
    End Select
End Function

Sub Main()
    Debug.Print(("abc" = "ABC") & " " & ("a" < "B") & " " & ("b" > "A") & " " & InStr("Hello", "l") & " " & Replace("banana", "an", "AN", 3) & " " & UBound(Split("1,2,,3", ",")))
    Debug.Print(Bucket("apple") & "," & Bucket("Mango") & "," & Bucket("zebra") & "," & Bucket("") & "," & Bucket("123"))
    Debug.Print(("ABC" Like "a*") & " " & ("file.TXT" Like "*.txt") & " " & ("x7" Like "[A-Z]#") & " " & ("b" Like "[!a]") & " " & ("a-b" Like "a[-]b") & " " & ("[" Like "[[]"))
    Debug.Print(StrComp("abc", "ABC") & " " & StrComp("abc", "ABC", 0) & " " & String.Compare("abc", "ABC") & " " & "abc".Equals("ABC") & " " & "abc".CompareTo("abd"))
    Dim words() As String = {"delta", "Alpha", "charlie", "Bravo"}
    For i As Integer = 0 To UBound(words) - 1
        For j As Integer = i + 1 To UBound(words)
            If words(j) < words(i) Then
                Dim t As String = words(i)
                words(i) = words(j)
                words(j) = t
            End If
        Next
    Next
    Debug.Print(Join(words, " "))
    Debug.Print(InStrRev("a.b.c", ".") & " " & InStrRev("a.b.c", ".", 3) & " " & StrReverse("abc") & " " & UCase("mixed Case") & " " & LCase("ABC") & " " & AscW(ChrW(&H263A)) & " " & Asc("A"))
    Debug.Print(Trim("  a  b  ") & "|" & LTrim(" x") & "|" & RTrim("x ") & "|" & Left("abc", 10) & "|" & Mid("abc", 2) & "|" & Right("", 2) & "|")
    Debug.Print(Format(1234567.891, "#,##0.00") & " " & Format(0.5, "0%") & " " & Format(-3.14159, "0.00") & " " & Format(42, "00000") & " " & Format(3, "C") & " " & Format(1234.5, "N1") & " " & Format(255, "X") & " " & Format(0.123456, "P2"))
    Debug.Print(String.Format("{0:D4}|{1:N0}|{2,8:0.000}|{3:X2}|{0}", 7, 1234567, Math_PI(), 255))
    Debug.Print(Val("12abc") & " " & Val("&H1F") & " " & Val("1e3") & " " & Val("  -4.5 ") & " " & IsNumeric("1,000") & " " & IsNumeric("abc") & " " & CDbl("1,234.5"))
    Dim csv As String = "name,""quoted, with comma"",3"
    Dim fields() As String = ParseCsv(csv)
    Debug.Print(UBound(fields) + 1 & " [" & fields(1) & "] " & fields(2))
End Sub

Function Math_PI() As Double
    Return 4 * Atn(1)
End Function

Function ParseCsv(ByVal line As String) As String()
    Dim result() As String = {}
    Dim current As String = ""
    Dim quoted As Boolean = False
    Dim i As Integer = 1
    Dim count As Integer = 0
    Do While i <= Len(line)
        Dim ch As String = Mid(line, i, 1)
        If quoted Then
            If ch = """" Then
                If Mid(line, i + 1, 1) = """" Then
                    current &= """"
                    i += 1
                Else
                    quoted = False
                End If
            Else
                current &= ch
            End If
        ElseIf ch = """" Then
            quoted = True
        ElseIf ch = "," Then
            ReDim Preserve result(count)
            result(count) = current
            count += 1
            current = ""
        Else
            current &= ch
        End If
        i += 1
    Loop
    ReDim Preserve result(count)
    result(count) = current
    Return result
End Function
' expect: True True True 3 nANa 3
' expect: first half,other,second half,empty,other
' expect: True True True True True True
' expect: 0 1 -1 False -1
' expect: Alpha Bravo charlie delta
' expect: 4 2 cba MIXED CASE abc 9786 65
' expect: a  b|x|x|abc|bc||
' expect: 1,234,567.89 50% -3.14 00042 $3.00 1,234.5 FF 12.35 %
' expect: 0007|1,234,567|   3.142|FF|7
' expect: 12 31 1000 -4.5 True False 1234.5
' expect: 3 [quoted, with comma] 3
