'#Language "OVB-COM"
' Splitting a line of comma-separated fields, where a quoted field may hold commas and doubled quotes, for the
' programs that read such lines.
Option Explicit

Function SplitCsv(ByVal line As String) As Variant
    Dim fields() As String, n As Long, i As Long, c As String, cur As String, quoted As Boolean
    ReDim fields(0)
    For i = 1 To Len(line)
        c = Mid$(line, i, 1)
        If quoted Then
            If c = """" Then
                If Mid$(line, i + 1, 1) = """" Then
                    cur = cur & """"
                    i = i + 1
                Else
                    quoted = False
                End If
            Else
                cur = cur & c
            End If
        ElseIf c = """" Then
            quoted = True
        ElseIf c = "," Then
            fields(n) = cur
            cur = ""
            n = n + 1
            ReDim Preserve fields(n)
        Else
            cur = cur & c
        End If
    Next
    fields(n) = cur
    SplitCsv = fields
End Function
