'#Language "OVB-COM"
Sub Main
    Dim s As String, zero As Long
    s = "abcabc"
    Debug.Print Replace(s, "b", "XY", 3); " "; Replace(s, "b", "XY", 2, 0); " "; Replace("aaa", "aa", "") ' expect: caXYc bcabc a
    Debug.Print Left(s, 2); " "; Right(s, 9); " "; Mid(s, 5); " ["; Mid(s, 9); "] "; LeftB(s, 4) ' expect: ab abcabc bc [] ab
    Debug.Print Join(Array(InStr(s, "c"), InStr(4, s, "c"), InStr(5, s, ""), InStr(7, s, ""), InStrB(s, "c"))) ' expect: 3 6 1 0 5
    Debug.Print Join(Array(InStrRev(s, "bc"), InStrRev(s, "bc", 5), InStrRev(s, ""), InStrRev(s, "a", 7))) ' expect: 5 2 6 0
    Debug.Print Join(Array(UBound(Split("")), UBound(Split(s, "")), UBound(Split(s, "c"))), ",") ' expect: -1,0,2
    Debug.Print Join(Array(StrComp("a", "B"), StrComp("a", "B", 1), StrComp("a", "ab")), ",") ' expect: 1,-1,-1
    Debug.Print String(3, 65); String$(2, "xy"); CStr(Asc(String(3, ""))) ' expect: AAAxx0

    Dim words(1 To 2) As String, grid(1, 1)
    words(1) = "x": words(2) = "y"
    Debug.Print Join(words, "-")    ' expect: x-y

    On Error Resume Next
    s = Mid(s, zero)
    Debug.Print CStr(Err.Number)    ' expect: 10619
    s = Left(s, zero - 1)
    Debug.Print CStr(Err.Number)    ' expect: 10620
    s = Join(grid)
    Debug.Print CStr(Err.Number)    ' expect: 10080
End Sub
