'#Language "OVB-COM"
' Statements with a grammar of their own, as the call stack writes them (less comments and type characters).
Function N() As Integer
    Dim text As String, mark
    text = Split(Split(CallersLine, "] ")(1), "'")(0)
    For Each mark In Array("%()", "$", "&")
        text = Replace(text, mark, "")
    Next
    Debug.Print text
    N = 1
End Function

Sub Main
    Dim s As String, items(0) As String
    open "f" for binary access read write lock write as N ' expect: Open "f" For Binary Access Read Write Lock Write As N
    put N,,s                                ' expect: Put #N, , s
    lock 1,to N                             ' expect: Lock #1, To N
    close
    open "f" for output shared as 1 len=N   ' expect: Open "f" For Output Shared As 1 Len = N
    print #N,s;s;                           ' expect: Print #N, s; s;
    write #N,s,s                            ' expect: Write #N, s, s
    s = Replace(s,s,s,,N)                   ' expect: s = Replace(s, s, s, , N)
    begin dialog Form N,9,,s                ' expect: Begin Dialog Form N, 9, s
        listbox N,0,0,0,items,.List,2       ' expect: ListBox N, 0, 0, 0, items(), .List, 2
        okbutton N,0,0,0                    ' expect: OKButton N, 0, 0, 0, .OK
    end dialog
End Sub
