'#Language "OVB-COM"
'#Uses "datekit.bas"
'#Uses "textkit.bas"
'#Uses "journal.bas"
' A report module built on a chain of three library modules.
Option Explicit

Sub Main
    Dim f() As Field, i As Long
    f = SplitFields("Name = Ada ; Start=2024-02-10; Days = 30")
    For i = 0 To UBound(f)
        Debug.Print "["; f(i).Name; "]=["; f(i).Value; "]"
    Next i
    Dim start As Date
    start = DateSerial(2024, 2, 10)
    Debug.Print DayLabel(DueDate(start, CLng(f(2).Value)))
    Debug.Print QuarterOf(LastDue()); datekit.QuarterOf(#11/5/2024#); Calls
    Debug.Print FirstQuarterEnd - start
    ' the text module compares without case, this one with it
    Debug.Print SameText("ABC", "abc"); "ABC" = "abc"; Compare("ABC", "abc"); StrComp("ABC", "abc")
    Debug.Print Matches("Report7", "REPORT#"); "Report7" Like "REPORT#"
    ' the same name in three modules, told apart by the module name
    Debug.Print journal.Describe(); " "; textkit.Describe(); " / "; datekit.Calls
    ' a Static in a used module keeps its value
    Debug.Print NextTicket(); NextTicket(); journal.NextTicket()
    Note lvWarn, "done"
    Note 3, "odd level"
    For i = 1 To JournalCount()
        Debug.Print i; " "; Entry(i)
    Next i
    Debug.Print Written; journal.Written; JournalLimit; lvWarn; Level.lvInfo
    ' an error raised in one module, trapped here
    On Error Resume Next
    Debug.Print CheckedDays(#1/10/2024#, #1/1/2024#)
    Debug.Print Err.Number - vbObjectError; " "; Err.Source; " "; Err.Description
    Err.Clear
    Debug.Print Ratio(1, 0)
    Debug.Print Err.Number; " "; Err.Description
    On Error GoTo 0
    Debug.Print CheckedDays(#1/1/2024#, #3/1/2024#)
End Sub
' expect: [Name]=[Ada]
' expect: [Start]=[2024-02-10]
' expect: [Days]=[30]
' expect: 2024-03-11  |
' expect:  1 4 3
' expect:  50
' expect: TrueFalse 0-1
' expect: TrueFalse
' expect: journal of 1 textkit /  3
' expect:  10 20 30
' expect:  1 debug: split 3 fields
' expect:  2 warn: done
' expect:  3 level3: odd level
' expect:  3 3 5 10 2
' expect:  77 datekit.CheckedDays end before start
' expect:  10061 Divide by zero.
' expect:  60
