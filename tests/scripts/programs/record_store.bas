'#Language "OVB-COM"
'#Uses "entry_types.bas"
'#Uses "entry_store.cls"
' A store of records in a Random file behind a class: records with fixed and variable strings and Variants, record
' numbers, Seek and Loc, reading in order after a Seek, the limit of a record's length, an error of the class's own,
' and the file closed by the store's end so that it can be deleted.
Option Explicit

Sub Main
    Dim store As New EntryStore, i As Long
    store.Attach "entries.dat"
    Debug.Print store.Add(7, "Anna", 12.5, "first", 42%)
    Debug.Print store.Add(8, "Bertrand Russell", -3.25, "", "text")
    Debug.Print store.Add(9, "Cy", 1000, "third one", #3/4/2024#)
    Debug.Print store.Add(10, "Di", 0, "x", Null)
    Debug.Print store.Count; FileLen("entries.dat"); " "; store.Position
    For i = 1 To store.Count
        Debug.Print store.Describe(i)
    Next
    store.Revise 2, "changed", True
    Debug.Print store.Describe(2); " "; store.Position

    Dim f As Integer, r As Entry
    f = store.Channel_
    Seek #f, 3
    Get #f, , r
    Debug.Print r.Id; Seek(f); Loc(f); EOF(f)
    Get #f, , r
    Debug.Print r.Id; Seek(f); EOF(f)
    On Error Resume Next
    Debug.Print store.Describe(5)
    Debug.Print Err.Number - vbObjectError; " "; Err.Description
    Err.Clear
    store.Revise 1, String(40, "m"), Empty
    Debug.Print Err.Number; " "; Err.Description; store.Count
    Err.Clear
    Debug.Print store.Describe(1)
    On Error GoTo 0

    Dim other As Integer
    other = FreeFile
    Debug.Print other <> f
    Set store = Nothing
    Kill "entries.dat"
    Debug.Print "left:"; Len(Dir("entries.dat"))
End Sub
' expect:  1
' expect:  2
' expect:  3
' expect:  4
' expect:  4 171 seek5 loc4
' expect: 7:Anna:12.50:first:Integer=42
' expect: 8:Bertrand R:-3.25::String=text
' expect: 9:Cy:1000.00:third one:Date=3/4/2024
' expect: 10:Di:0.00:x:Null=
' expect: 8:Bertrand R:-6.50:changed:Boolean=True seek3 loc2
' expect:  9 4 3False
' expect:  10 5False
' expect:  404 no entry 5
' expect:  10050 Record length exceeded. 4
' expect: 7:Anna:12.50:first:Integer=42
' expect: True
' expect: store of 4 entries ends
' expect: left: 0
