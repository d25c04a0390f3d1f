'#Language "OVB-COM"
'#Uses "long_sort.bas"
' Arrays and records: sorting, ReDim Preserve, two dimensions, records with array fields, records that hold a
' dynamic array of records, Variant arrays, copies, and the errors of bounds.
Option Explicit

Type Employee
    Name As String
    Dept As String
    Salary As Currency
    Hired As Date
    Skills(1 To 3) As String
End Type

Type Team
    Title As String
    Members() As Employee
    Count As Integer
End Type

Sub SortBySalary(people() As Employee)
    Dim i As Long, j As Long, t As Employee
    For i = LBound(people) To UBound(people) - 1
        For j = i + 1 To UBound(people)
            If people(j).Salary > people(i).Salary Then
                t = people(i)
                people(i) = people(j)
                people(j) = t
            End If
        Next j
    Next i
End Sub

Function Total(people() As Employee) As Currency
    Dim p As Variant, i As Integer
    For i = LBound(people) To UBound(people)
        Total = Total + people(i).Salary
    Next
End Function

Sub AddMember(t As Team, ByVal name As String, ByVal salary As Currency)
    t.Count = t.Count + 1
    ReDim Preserve t.Members(1 To t.Count)
    t.Members(t.Count).Name = name
    t.Members(t.Count).Salary = salary
End Sub

Sub Main
    Dim nums() As Long, i As Long, s As String
    ReDim nums(0 To 9)
    Dim seed As Long
    seed = 7
    For i = 0 To 9
        seed = (seed * 31 + 11) Mod 97
        nums(i) = seed
    Next
    QuickSort nums, 0, 9
    For i = 0 To 9
        s = s & nums(i) & " "
    Next
    Debug.Print s
    ReDim Preserve nums(0 To 11)
    nums(11) = -1
    Debug.Print UBound(nums); nums(10); nums(11); nums(0)

    Dim grid(1 To 3, 1 To 4) As Integer, r As Integer, c As Integer
    For r = 1 To 3
        For c = 1 To 4
            grid(r, c) = r * 10 + c
        Next
    Next
    Debug.Print grid(2, 3); UBound(grid, 1); UBound(grid, 2); LBound(grid, 2)
    Dim dyn() As Double
    ReDim dyn(2, 3)
    dyn(2, 3) = 1.5
    ReDim Preserve dyn(2, 5)
    Debug.Print dyn(2, 3); UBound(dyn, 2)

    Dim staff(1 To 4) As Employee
    staff(1).Name = "Ann": staff(1).Salary = 52000: staff(1).Skills(1) = "SQL"
    staff(2).Name = "Bob": staff(2).Salary = 61000.5
    staff(3).Name = "Cy": staff(3).Salary = 48000
    staff(4).Name = "Di": staff(4).Salary = 75000
    SortBySalary staff
    For i = 1 To 4
        Debug.Print staff(i).Name; " "; Format(staff(i).Salary, "#,##0.00")
    Next
    Debug.Print Total(staff); " "; staff(3).Skills(1)
    Dim copy As Employee
    copy = staff(3)
    copy.Name = "Changed"
    Debug.Print staff(3).Name; " "; copy.Name

    Dim t As Team
    t.Title = "Core"
    AddMember t, "Eve", 100
    AddMember t, "Fay", 200
    AddMember t, "Gus", 300
    Debug.Print t.Count; UBound(t.Members); t.Members(2).Name; t.Members(3).Salary
    ReDim Preserve t.Members(1 To 2)
    Debug.Print UBound(t.Members); t.Members(1).Name; t.Members(2).Name; t.Members(1).Salary

    Dim v As Variant
    v = Array(3, "x", 2.5, True)
    Debug.Print UBound(v); TypeName(v(1)); v(2) * 2; IsArray(v)
    Dim w As Variant
    w = v
    w(0) = 99
    Debug.Print v(0); w(0)
    Dim jagged(2) As Variant
    jagged(0) = Array(1, 2)
    jagged(1) = Array("a", "b", "c")
    Debug.Print jagged(1)(2); UBound(jagged(1))
    Erase nums
    On Error Resume Next
    Debug.Print UBound(nums)
    Debug.Print "err"; Err.Number
    Err.Clear
    Debug.Print grid(4, 1)
    Debug.Print "err"; Err.Number
    On Error GoTo 0
    Dim fixedStr(2) As String * 3
    fixedStr(0) = "abcdef"
    fixedStr(1) = "x"
    Debug.Print "[" & fixedStr(0) & "][" & fixedStr(1) & "]"; Len(fixedStr(2)); Asc(fixedStr(2))
    Dim b() As Byte
    b = "AB"
    Debug.Print UBound(b); b(0); b(2)
    Dim st As String
    st = b
    Debug.Print st
End Sub
' expect: 18 19 29 34 35 37 46 79 91 95
' expect:  11 0-1 18
' expect:  23 3 4 1
' expect:  1.5 5
' expect: Di 75,000.00
' expect: Bob 61,000.50
' expect: Ann 52,000.00
' expect: Cy 48,000.00
' expect:  236000.5 SQL
' expect: Ann Changed
' expect:  3 3Fay 300
' expect:  2EveFay 100
' expect:  3String 5True
' expect:  3 99
' expect: c 2
' expect: err 10023
' expect: err 10023
' expect: [abc][x  ] 3 0
' expect:  3 65 66
' expect: AB
