'#Language "OVB-COM"
'#Uses "fleet.bas"
'#Uses "turnstile.cls"
'#Uses "phases.bas"
' Objects shared between records and arrays of another module: copies of records share the object, and each
' object ends when the last record or array element that holds it lets go.
Option Explicit
Sub Main
    Build 4
    Debug.Print Names()
    Slots(2).Gate.State = phOpen
    Debug.Print Gates(2).State; Gates(2) Is Slots(2).Gate; Gates(1) Is Gates(2)
    Dim copy As Slot
    copy = Slots(4)
    copy.Gate.Name = "renamed"
    Debug.Print Slots(4).Gate.Name; " "; copy.Label
    Set Gates(3) = Nothing
    Debug.Print Names()
    ReDim Preserve Slots(1 To 2)
    Debug.Print "shrunk"
    Erase Gates
    Debug.Print "erased"
    Erase Slots
    Debug.Print "end"; Created
End Sub
' expect: g1Turnstile,g2Turnstile,g3Turnstile,
' expect:  2TrueFalse
' expect: renamed s4
' expect: g1Turnstile,g2Turnstile,
' expect: closing g3 after 0 moves
' expect: shrunk
' expect: erased
' expect: closing g1 after 0 moves
' expect: closing g2 after 1 moves
' expect: end 4
' expect: closing renamed after 0 moves
