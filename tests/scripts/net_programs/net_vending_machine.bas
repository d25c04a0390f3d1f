'#Language "OVB.NET"
' A vending machine driven by a script of commands: states and coins as enumerations, transitions by Select Case
' over the state and the event, ranges and lists in Case clauses, flag sets combined with Or and tested with And,
' a structure per product, and a log of every transition.
Enum MachineState
    Idle
    Collecting
    Vending = 10
    OutOfOrder = 99
End Enum

Enum Coin
    Nickel = 5
    Dime = 10
    Quarter = 25
    Dollar = 100
End Enum

Enum Alarm
    None = 0
    LowChange = 1
    Jammed = 2
    DoorOpen = 4
End Enum

Structure Slot
    Public Name As String
    Public Price As Integer
    Public Stock As Integer
End Structure

Dim state As MachineState = MachineState.Idle
Dim credit As Integer
Dim change As Integer = 40
Dim alarms As Alarm = Alarm.None
Dim slots(3) As Slot
Dim log As String = ""

Function StateName(ByVal s As MachineState) As String
    Select Case s
        Case MachineState.Idle : Return "idle"
        Case MachineState.Collecting : Return "collecting"
        Case MachineState.Vending : Return "vending"
        Case Else : Return "out(" & CInt(s) & ")"
    End Select
End Function

Sub MoveTo(ByVal s As MachineState)
    If s <> state Then log &= StateName(state) & ">" & StateName(s) & " "
    state = s
End Sub

Function CoinFrom(ByVal word As String) As Coin
    Select Case word.ToLower()
        Case "n", "nickel" : Return Coin.Nickel
        Case "d", "dime" : Return Coin.Dime
        Case "q", "quarter" : Return Coin.Quarter
        Case "$", "dollar" : Return Coin.Dollar
        Case Else : Throw New ArgumentException("no such coin: " & word)
    End Select
End Function

Function GiveChange(ByVal amount As Integer) As String
    Dim parts As String = ""
    For Each c As Coin In New Coin() {Coin.Quarter, Coin.Dime, Coin.Nickel}
        Dim n As Integer = 0
        While amount >= c AndAlso change >= c
            amount -= c
            change -= c
            n += 1
        End While
        If n > 0 Then parts &= n & "x" & CInt(c) & " "
    Next
    If amount > 0 Then
        alarms = alarms Or Alarm.LowChange
        parts &= "owed " & amount
    End If
    Return parts.Trim()
End Function

Function Handle(ByVal command As String) As String
    Dim words() As String = command.Split(" "c)
    Dim verb As String = words(0)
    If state = MachineState.OutOfOrder AndAlso verb <> "service" Then Return "out of order"
    Select Case verb
        Case "coin"
            Dim c As Coin = CoinFrom(words(1))
            If c = Coin.Dollar AndAlso (alarms And Alarm.LowChange) = Alarm.LowChange Then Return "no dollars while change is low"
            credit += c
            If c <> Coin.Dollar Then change += c
            MoveTo(MachineState.Collecting)
            Return "credit " & credit
        Case "pick"
            Dim i As Integer = CInt(words(1))
            Select Case i
                Case Is < 0, Is > UBound(slots)
                    Return "no slot " & i
            End Select
            If state <> MachineState.Collecting Then Return "insert coins first"
            If slots(i).Stock = 0 Then Return slots(i).Name & " sold out"
            If credit < slots(i).Price Then Return "need " & (slots(i).Price - credit) & " more"
            MoveTo(MachineState.Vending)
            slots(i).Stock -= 1
            Dim paid As String = GiveChange(credit - slots(i).Price)
            credit = 0
            MoveTo(MachineState.Idle)
            Return "vend " & slots(i).Name & IIf(paid = "", "", ", change " & paid)
        Case "refund"
            If credit = 0 Then Return "nothing to refund"
            Dim back As String = GiveChange(credit)
            credit = 0
            MoveTo(MachineState.Idle)
            Return "refund " & back
        Case "kick"
            alarms = alarms Or Alarm.Jammed
            MoveTo(MachineState.OutOfOrder)
            Return "jammed"
        Case "service"
            alarms = Alarm.None
            change += 100
            MoveTo(MachineState.Idle)
            Return "serviced, change " & change
        Case Else
            Return "unknown " & verb
    End Select
End Function

Function Grade(ByVal cents As Integer) As String
    Select Case cents
        Case 0 : Return "free"
        Case 1 To 49 : Return "cheap"
        Case 50, 60, 70 : Return "round"
        Case 51 To 99 : Return "fair"
        Case Is >= 100 : Return "dear"
        Case Else : Return "odd"
    End Select
End Function

Sub Main()
    slots(0).Name = "gum" : slots(0).Price = 35 : slots(0).Stock = 2
    slots(1).Name = "cola" : slots(1).Price = 65 : slots(1).Stock = 1
    slots(2).Name = "chips" : slots(2).Price = 50 : slots(2).Stock = 0
    slots(3).Name = "bar" : slots(3).Price = 120 : slots(3).Stock = 5
    Dim script() As String = {"pick 0", "coin q", "coin d", "pick 1", "pick 2", "pick 0", "coin $", "pick 1", _
        "coin q", "coin q", "coin x", "refund", "refund", "pick 7", "coin $", "coin d", "coin n", "pick 0", _
        "coin $", "kick", "coin q", "service", "dance"}
    For Each command As String In script
        Dim answer As String
        Try
            answer = Handle(command)
        Catch ex As ArgumentException
            answer = "error: " & ex.Message
        End Try
        Debug.Print(command.PadRight(8) & "-> " & answer)
    Next
    Debug.Print(log.Trim())
    Debug.Print(StateName(state) & " " & credit & " " & change & " " & CInt(alarms) & " " & slots(0).Stock & slots(1).Stock & slots(3).Stock)
    Dim grades As String = ""
    For Each cents As Integer In New Integer() {0, 35, 50, 65, 70, 120, -5}
        grades &= Grade(cents) & " "
    Next
    Debug.Print(grades.Trim())
    Dim both As Alarm = Alarm.Jammed Or Alarm.DoorOpen
    Debug.Print(CInt(both) & " " & ((both And Alarm.DoorOpen) <> 0) & " " & ((both And Alarm.LowChange) <> 0) & " " & CInt(MachineState.Vending + 1))
End Sub
' expect: pick 0  -> insert coins first
' expect: coin q  -> credit 25
' expect: coin d  -> credit 35
' expect: pick 1  -> need 30 more
' expect: pick 2  -> chips sold out
' expect: pick 0  -> vend gum
' expect: coin $  -> credit 100
' expect: pick 1  -> vend cola, change 1x25 1x10
' expect: coin q  -> credit 25
' expect: coin q  -> credit 50
' expect: coin x  -> error: no such coin: x
' expect: refund  -> refund 2x25
' expect: refund  -> nothing to refund
' expect: pick 7  -> no slot 7
' expect: coin $  -> credit 100
' expect: coin d  -> credit 110
' expect: coin n  -> credit 115
' expect: pick 0  -> vend gum, change 2x25 1x5 owed 25
' expect: coin $  -> no dollars while change is low
' expect: kick    -> jammed
' expect: coin q  -> out of order
' expect: service -> serviced, change 100
' expect: dance   -> unknown dance
' expect: idle>collecting collecting>vending vending>idle idle>collecting collecting>vending vending>idle idle>collecting collecting>idle idle>collecting collecting>vending vending>idle idle>out(99) out(99)>idle
' expect: idle 0 100 0 005
' expect: free cheap round fair round dear odd
' expect: 6 True False 11
