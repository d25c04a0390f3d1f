'#Language "OVB-COM"
' An inventory kept by a class in two parallel arrays that double as they fill: a Property Get that returns a String()
' and is indexed and walked with For Each at once, a Property Let with an index that raises an event, an insertion
' sort and a binary search by text, an error raised inside the class, and Terminate when the last reference goes.
'#Uses "stock_room.cls"
Option Explicit
Dim WithEvents st As StockRoom
Dim alerts() As String

Private Sub st_Low(ByVal item As String, ByVal left As Long)
    Dim n As Long
    If IsArrayEmpty() Then n = 0 Else n = UBound(alerts) + 1
    ReDim Preserve alerts(n)
    alerts(n) = item & "=" & left
End Sub

Function IsArrayEmpty() As Boolean
    On Error GoTo Empty_
    Dim u As Long
    u = UBound(alerts)
    Exit Function
Empty_:
    IsArrayEmpty = True
End Function

Sub SortStrings(a() As String)
    Dim i As Long, j As Long, t As String
    For i = LBound(a) + 1 To UBound(a)
        t = a(i)
        j = i - 1
        Do While j >= LBound(a)
            If StrComp(a(j), t, vbTextCompare) <= 0 Then Exit Do
            a(j + 1) = a(j)
            j = j - 1
        Loop
        a(j + 1) = t
    Next
End Sub

Function BSearch(a() As String, ByVal key As String) As Long
    Dim lo As Long, hi As Long, mid_ As Long, c As Integer
    lo = LBound(a): hi = UBound(a)
    BSearch = -1
    Do While lo <= hi
        mid_ = (lo + hi) \ 2
        c = StrComp(a(mid_), key, vbTextCompare)
        Select Case c
            Case 0
                BSearch = mid_
                Exit Do
            Case Is < 0
                lo = mid_ + 1
            Case Else
                hi = mid_ - 1
        End Select
    Loop
End Function

Sub Main
    Set st = New StockRoom
    Dim items As Variant, i As Long
    items = Array("bolt", 40, "Nut", 12, "washer", 5, "gear", 2, "axle", 7)
    For i = 0 To UBound(items) Step 2
        st.Add items(i), items(i + 1)
    Next
    Debug.Print st.Count; st.Capacity
    st.Qty("NUT") = st.Qty("nut") - 10
    st.Qty("gear") = 1
    st.Qty("axle") = 6
    Debug.Print Join(alerts, ";")
    Dim nm() As String
    nm = st.Names
    SortStrings nm
    Debug.Print Join(nm, ",")
    Debug.Print BSearch(nm, "GEAR"); BSearch(nm, "washer"); BSearch(nm, "cog")
    Debug.Print UBound(st.Names); st.Names()(1)
    Dim it As Variant, total As Long
    For Each it In st.Names
        total = total + st.Qty(it)
    Next
    Debug.Print "total"; total
    On Error Resume Next
    Debug.Print st.Qty("cog")
    Debug.Print Err.Number; Err.Source; " "; Err.Description
    On Error GoTo 0
    Set st = Nothing
    Debug.Print "end"
End Sub

' expect:  5 8
' expect: NUT=2;gear=1
' expect: axle,bolt,gear,Nut,washer
' expect:  2 4-1
' expect:  4Nut
' expect: total 54
' expect:  9StockRoom No item cog
' expect: stock closed with 5
' expect: end
