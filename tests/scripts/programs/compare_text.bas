'#Language "OVB-COM"
' A case-blind word index under Option Compare Text: sorting with the relational operators, matching with Like and
' Select Case, StrComp following the module's setting, and the routines that compare binary whatever it says.
Option Compare Text
Option Explicit

Sub SortWords(words() As String)
    Dim i As Long, j As Long, t As String
    For i = LBound(words) + 1 To UBound(words)
        t = words(i)
        j = i - 1
        Do While j >= LBound(words)
            If words(j) <= t Then Exit Do
            words(j + 1) = words(j)
            j = j - 1
        Loop
        words(j + 1) = t
    Next
End Sub

Function Kind(ByVal w As String) As String
    Select Case w
        Case "the", "a", "an": Kind = "article"
        Case "A" To "M": Kind = "early"
        Case Is > "x": Kind = "late"
        Case Else: Kind = "middle"
    End Select
End Function

Function Unique(words() As String) As String
    Dim i As Long, out As String, last As String
    For i = LBound(words) To UBound(words)
        If i = LBound(words) Or words(i) <> last Then out = out & words(i) & " "
        last = words(i)
    Next
    Unique = RTrim$(out)
End Function

Sub Main
    Dim words() As String, i As Long, s As String
    words = Split("Pear apple Zebra banana APPLE cherry pear yak The Mango", " ")
    SortWords words
    Debug.Print Join(words, " ")
    Debug.Print Unique(words)
    For i = 0 To UBound(words)
        s = s & Left$(Kind(words(i)), 1)
    Next
    Debug.Print s
    Debug.Print "ABC" = "abc"; "abc" < "ABD"; "a" < "B"; StrComp("abc", "ABC"); StrComp("abc", "ABC", vbBinaryCompare); StrComp("b", "A")
    Debug.Print "HELLO" Like "h*"; "Hello" Like "[a-z]ello"; "x" Like "[!X]"; "MiXeD" Like "mixed"
    Debug.Print InStr("Hello", "l"); InStr("HELLO", "l"); InStrRev("HELLO", "l"); Replace("Hello", "L", "_"); UBound(Split("aXbxc", "x"))
    Dim found As Boolean, w As Variant
    For Each w In Array("Kiwi", "KIWI", "kiwi")
        If w = "kiwi" Then found = True Else found = False
        Debug.Print w; found; (w <> "KiWi");
        Debug.Print
    Next
End Sub
' expect: apple APPLE banana cherry Mango Pear pear The yak Zebra
' expect: apple banana cherry Mango Pear The yak Zebra
' expect: eeeemmmall
' expect: TrueTrueTrue 0 1 1
' expect: TrueTrueFalseTrue
' expect:  3 0 0Hello 1
' expect: KiwiTrueFalse
' expect: KIWITrueFalse
' expect: kiwiTrueFalse
