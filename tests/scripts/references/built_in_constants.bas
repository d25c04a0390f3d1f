Const Lines = "a" & vbCrLf & "b"
Sub Main
    Dim answer As VbMsgBoxResult
    answer = VbMsgBoxResult.vbYes
    Debug.Print Len(Lines) & "," & Asc(vbTab) & "," & Len(vbNullChar) & "," & Len(vbNullString) & "," & Hex(AscW(vbUTF16BOM) And 65535)
    Debug.Print answer & "," & vbInteger & "," & vbLong
    ' The engine's library numbers its tokens too, but those are no constants.
    Debug.Print IsEmpty(OV_CCurToken) & "," & IsEmpty(OV_Tokentype)
End Sub
' expect: 4,9,1,0,FEFF
' expect: 6,2,3
' expect: True,True
