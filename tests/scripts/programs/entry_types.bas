'#Language "OVB-COM"
' The record that the entry store keeps, one per record of a Random file.
Option Explicit

Public Type Entry
    Id As Long
    Name As String * 10
    Amount As Currency
    Memo As String
    Extra As Variant
End Type

Public Const EntryLength = 48

Public Function MakeEntry(ByVal id As Long, ByVal name As String, ByVal amount As Currency, ByVal memo As String, _
                          ByVal extra As Variant) As Entry
    MakeEntry.Id = id
    MakeEntry.Name = name
    MakeEntry.Amount = amount
    MakeEntry.Memo = memo
    MakeEntry.Extra = extra
End Function

Public Function Show(e As Entry) As String
    Show = e.Id & ":" & RTrim(e.Name) & ":" & Format(e.Amount, "0.00") & ":" & e.Memo & ":" & TypeName(e.Extra) & _
        "=" & e.Extra
End Function
