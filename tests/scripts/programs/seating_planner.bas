'#Language "OVB-COM"
' A seating planner: a record holding a dynamic array of records that hold fixed arrays of records, built by a Function
' that returns the whole record, searched and changed ByRef, grown with ReDim Preserve from an error handler that then
' resumes at a label; and a shuffle that repeats exactly for the same seed and loses no name.
Option Explicit

Type Seat
    Taken As Boolean
    Guest As String
End Type

Type Row
    Label As String * 1
    Seats(1 To 4) As Seat
End Type

Type Hall
    Name As String
    Rows() As Row
End Type

Function MakeHall(ByVal nm As String, ByVal nrows As Integer) As Hall
    Dim h As Hall, i As Integer
    h.Name = nm
    ReDim h.Rows(1 To nrows)
    For i = 1 To nrows
        h.Rows(i).Label = Chr(64 + i)
    Next
    MakeHall = h
End Function

Function Book(h As Hall, ByVal guest As String) As String
    Dim i As Integer, j As Integer
    For i = LBound(h.Rows) To UBound(h.Rows)
        For j = 1 To 4
            If Not h.Rows(i).Seats(j).Taken Then
                h.Rows(i).Seats(j).Taken = True
                h.Rows(i).Seats(j).Guest = guest
                Book = h.Rows(i).Label & j
                Exit Function
            End If
        Next
    Next
    Err.Raise vbObjectError + 1, "Book", "Hall full: " & guest
End Function

Sub Grow(h As Hall)
    Dim n As Integer
    n = UBound(h.Rows) + 1
    ReDim Preserve h.Rows(1 To n)
    h.Rows(n).Label = Chr(64 + n)
End Sub

Function Plan(h As Hall) As String
    Dim i As Integer, j As Integer, s As String
    For i = 1 To UBound(h.Rows)
        s = s & h.Rows(i).Label & ":"
        For j = 1 To 4
            s = s & IIf(h.Rows(i).Seats(j).Taken, "X", ".")
        Next
        s = s & " "
    Next
    Plan = RTrim(s)
End Function

Sub Shuffle(a() As String)
    Dim i As Long, j As Long, t As String
    For i = UBound(a) To LBound(a) + 1 Step -1
        j = LBound(a) + Int(Rnd * (i - LBound(a) + 1))
        t = a(i): a(i) = a(j): a(j) = t
    Next
End Sub

Sub Main
    Dim h As Hall, names() As String, i As Long, r As String
    h = MakeHall("Main", 2)
    names = Split("Ada,Ben,Cat,Dan,Eve,Fay,Gus,Hal,Ivy,Jo", ",")
    Rnd -1
    Randomize 42
    Dim first As String
    Shuffle names
    first = Join(names, ",")
    Rnd -1
    Randomize 42
    names = Split("Ada,Ben,Cat,Dan,Eve,Fay,Gus,Hal,Ivy,Jo", ",")
    Shuffle names
    Debug.Print first = Join(names, ","); UBound(names)
    ' every name is still there once
    Dim seen As String
    For i = 0 To UBound(names)
        If InStr(seen, "," & names(i) & ",") > 0 Then Debug.Print "dup"
        seen = seen & "," & names(i) & ","
    Next
    Debug.Print Len(Replace(seen, ",", ""))
    names = Split("Ada,Ben,Cat,Dan,Eve,Fay,Gus,Hal,Ivy,Jo", ",")
    On Error GoTo Full
    For i = 0 To UBound(names)
Again:
        r = Book(h, names(i))
        Debug.Print names(i); "->"; r
    Next
    Debug.Print "done"
    Exit Sub
Full:
    Debug.Print Err.Description; " "; Err.Source; " "; Err.Number - vbObjectError
    Debug.Print Plan(h)
    Grow h
    Debug.Print UBound(h.Rows); h.Rows(3).Label; h.Rows(2).Seats(4).Guest
    Resume Again
End Sub

' expect: True 9
' expect:  29
' expect: Ada->A1
' expect: Ben->A2
' expect: Cat->A3
' expect: Dan->A4
' expect: Eve->B1
' expect: Fay->B2
' expect: Gus->B3
' expect: Hal->B4
' expect: Hall full: Ivy Book  1
' expect: A:XXXX B:XXXX
' expect:  3CHal
' expect: Ivy->C1
' expect: Jo->C2
' expect: done
