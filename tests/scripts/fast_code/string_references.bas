'#Language "OVB-COM"
' Calls that pass Strings to ByRef parameters: a variable, which the callee reads and changes for its caller; a ByRef
' parameter passed on; and an expression, which the callee gets as a copy of its own and lets go of at its end.
Dim shared As String

Function Vowels(s As String) As Long
    Dim i As Long
    For i = 1 To Len(s)
        If InStr("aeiou", Mid$(s, i, 1)) > 0 Then Vowels = Vowels + 1
    Next
End Function

Sub Append(s As String, ByVal piece As Long)
    s = s & CStr(piece)
End Sub

' Passes its own parameter on, and reads it between the calls.
Function AppendTwice(s As String) As Long
    Append s, 1
    AppendTwice = Len(s)
    Append s, 2
End Function

' Cuts the last character off, down to nothing, and answers how deep it went.
Function Chop(s As String) As Long
    If Len(s) = 0 Then Exit Function
    s = Left$(s, Len(s) - 1)
    Chop = Chop(s) + 1
End Function

' Passes an expression on, which makes a whole frame inside a light one, and then its own parameter.
Function Outer(s As String) As Long
    Outer = Vowels(s & "ea") * 10 + AppendTwice(s)
End Function

' Given an expression, passes the copy that it holds on to a light frame, and empties it.
Function Copier(s As String) As Long
    Copier = AppendTwice(s) * 100 + Len(s)
    s = ""
End Function

' Changes the caller's string, then fails.
Function Spoil(s As String) As Long
    s = "spoilt"
    Spoil = 1 \ (Len(s) - 6)
End Function

Sub Main
    Dim t As String, n As Long, m As Long
    t = "education"
    Debug.Print Vowels(t) & " " & t                       ' expect: 5 education
    Debug.Print Vowels(t & "aa") & " " & t                ' expect: 7 education
    Append t, 7
    Debug.Print t                                         ' expect: education7
    n = AppendTwice(t)
    Debug.Print n & " " & t                               ' expect: 11 education712
    Append shared, 3
    Append shared, 4
    Debug.Print shared                                    ' expect: 34
    Append t & "!", 5
    Debug.Print t                                         ' expect: education712

    t = "ab"
    m = Outer(t)
    Debug.Print m & " " & t                               ' expect: 33 ab12
    m = Copier(t & "o")
    Debug.Print m & " " & t                               ' expect: 607 ab12
    m = Copier(t)
    Debug.Print m & " [" & t & "]"                        ' expect: 506 []

    t = String$(3000, "x")
    Debug.Print Chop(t) & " [" & t & "]"                  ' expect: 3000 []

    t = "whole"
    On Error Resume Next
    n = Spoil(t)
    Debug.Print Err.Number & " " & t & " " & n            ' expect: 10061 spoilt 11
End Sub
