'#Language "OVB-COM"
'#Uses "lifetimes_log.bas"
'#Uses "tracker.cls"
' When objects begin and end: locals at the end of their procedure, a temporary made by New inside an expression,
' an object returned through a function, a chain of objects that hold each other, a cycle broken by hand and one left to the end of the run, As New
' made again after Nothing, a Static object, objects in an array and a record, ByVal and ByRef object parameters,
' and module variables, which end after Main.
Option Explicit

Type Slot
    Name As String
    Held As Tracker
End Type

Dim first As Tracker
Dim second As Tracker

Function Make(ByVal label As String) As Tracker
    Dim t As New Tracker
    t.Label = label
    Set Make = t
End Function

Sub UseLocal()
    Dim t As Tracker
    Set t = Make("local")
    Note "using" & t.Id
End Sub

Function Remembered() As Tracker
    Static keep As Tracker
    If keep Is Nothing Then Set keep = Make("static")
    Set Remembered = keep
End Function

Sub Replace(ByRef t As Tracker)
    Set t = Make("replaced")
End Sub

Sub Drop(ByVal t As Tracker)
    Set t = Nothing
    Note "dropped"
End Sub

Sub Main
    UseLocal
    Debug.Print TakeLog()

    Debug.Print Make("temp").Describe
    Debug.Print TakeLog()

    Dim head As Tracker
    Set head = Make("head")
    Dim tail As Tracker
    Set tail = head.Chain(2)
    Debug.Print head.Describe; " "; tail.Describe
    Set tail = Nothing
    Set head = Nothing
    Debug.Print TakeLog()

    Dim a As Tracker, b As Tracker
    Set a = Make("a")
    Set b = Make("b")
    Set a.Inner = b
    Set b.Inner = a
    Debug.Print a.Inner.Inner Is a; " "; TakeLog()
    Set b.Inner = Nothing
    Set a = Nothing
    Set b = Nothing
    Debug.Print TakeLog()

    Dim auto As New Tracker
    Note "auto" & auto.Id
    Set auto = Nothing
    Note "again" & auto.Id
    Debug.Print TakeLog()

    Debug.Print Remembered().Id = Remembered().Id
    Debug.Print TakeLog()

    Dim kept As Tracker
    Set kept = Make("kept")
    Drop kept
    Debug.Print kept Is Nothing; " "; TakeLog()
    Replace kept
    Debug.Print kept.Label; " "; TakeLog()

    Dim list(1 To 3) As Tracker, i As Integer
    For i = 1 To 3
        Set list(i) = Make("item" & i)
    Next
    Set list(2) = Nothing
    Dim s As Slot
    s.Name = "slot"
    Set s.Held = list(3)
    Erase list
    Debug.Print TakeLog(); " | "; s.Held.Describe
    Set s.Held = Nothing
    Debug.Print TakeLog()

    Set first = Make("first")
    Set second = Make("second")
    Debug.Print TakeLog()
    Set kept = Nothing
    Set auto = Nothing
    ' A cycle that nobody breaks ends with the run; its terminators may still call the module that numbers them.
    Set a = Make("left a")
    Set b = Make("left b")
    Set a.Inner = b
    Set b.Inner = a
    Debug.Print TakeLog()
End Sub
' expect: +1 using1 -1(local)
' expect: T2(temp)
' expect: +2 -2(temp)
' expect: T3(head)>T4>T5 T5
' expect: +3 +4 +5 -3(head) -4 -5
' expect: True +6 +7
' expect: -6(a) -7(b)
' expect: +8 auto8 -8 +9 again9
' expect: True
' expect: +10
' expect: False +11 dropped
' expect: (replaced) +12 -11(kept)
' expect: +13 +14 +15 -14(item2) -13(item1) | T15(item3)
' expect: -15(item3)
' expect: +16 +17
' expect: -12(replaced) -9 +18 +19
