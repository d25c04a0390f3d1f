'#Language "OVB-COM"
' The conventional vb constants, group by group.
Sub Main
    Show vbEmpty, vbNull, vbInteger, vbLong, vbSingle, vbDouble, vbCurrency, vbDate, vbString, vbObject, vbError, _
        vbBoolean, vbVariant, vbDataObject, vbDecimal, vbByte, vbUserDefinedType, vbArray
    Show vbOKOnly, vbOKCancel, vbAbortRetryIgnore, vbYesNoCancel, vbYesNo, vbRetryCancel, vbCritical, vbQuestion, _
        vbExclamation, vbInformation, vbDefaultButton1, vbDefaultButton2, vbDefaultButton3, vbDefaultButton4
    Show vbApplicationModal, vbSystemModal, vbMsgBoxHelpButton, vbMsgBoxSetForeground, vbMsgBoxRight, vbMsgBoxRtlReading
    Show vbOK, vbCancel, vbAbort, vbRetry, vbIgnore, vbYes, vbNo
    Show vbUseCompareOption, vbBinaryCompare, vbTextCompare, vbDatabaseCompare
    Show vbUpperCase, vbLowerCase, vbProperCase, vbWide, vbNarrow, vbKatakana, vbHiragana, vbUnicode, vbFromUnicode
    Show vbUseSystemDayOfWeek, vbSunday, vbMonday, vbTuesday, vbWednesday, vbThursday, vbFriday, vbSaturday
    Show vbUseSystem, vbFirstJan1, vbFirstFourDays, vbFirstFullWeek
    Show vbNormal, vbReadOnly, vbHidden, vbSystem, vbVolume, vbDirectory, vbArchive, vbAlias
    Show vbHide, vbNormalFocus, vbMinimizedFocus, vbMaximizedFocus, vbNormalNoFocus, vbMinimizedNoFocus
    Show vbMethod, vbGet, vbLet, vbSet
    Show vbBlack, vbRed, vbGreen, vbYellow, vbBlue, vbMagenta, vbCyan, vbWhite
    Show vbUseDefault, vbTrue, vbFalse, vbObjectError
    Show OpenMode_Input, OpenMode_Output, OpenMode_Random, OpenMode_Append, OpenMode_Binary
    Show OpenAccess_Default, OpenAccess_Read, OpenAccess_Write, OpenAccess_ReadWrite
    Show OpenShare_Default, OpenShare_LockReadWrite, OpenShare_LockWrite, OpenShare_LockRead, OpenShare_Shared

    Show vbCrLf = Chr(13) & Chr(10), vbNewLine = vbCrLf, vbCr = Chr(13), vbLf = Chr(10), vbTab = Chr(9)
    Show vbBack = Chr(8), vbFormFeed = Chr(12), vbVerticalTab = Chr(11), vbNullChar = Chr(0), vbUTF16BOM = ChrW(&HFEFF)
    Show vbNullString = "", StrPtr(vbNullString) = 0, StrPtr("") = 0
End Sub

Sub Show(ParamArray values())
    Dim text As String, i As Integer
    For i = 0 To UBound(values)
        If i > 0 Then text = text & " "
        text = text & values(i)
    Next
    Debug.Print text
End Sub
' expect: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 17 36 8192
' expect: 0 1 2 3 4 5 16 32 48 64 0 256 512 768
' expect: 0 4096 16384 65536 524288 1048576
' expect: 1 2 3 4 5 6 7
' expect: -1 0 1 2
' expect: 1 2 3 4 8 16 32 64 128
' expect: 0 1 2 3 4 5 6 7
' expect: 0 1 2 3
' expect: 0 1 2 4 8 16 32 64
' expect: 0 1 2 3 4 6
' expect: 1 2 4 8
' expect: 0 255 65280 65535 16711680 16711935 16776960 16777215
' expect: -2 -1 0 -2147221504
' expect: 1 2 4 8 32
' expect: -1 1 2 3
' expect: -1 0 1 2 3
' expect: True True True True True
' expect: True True True True True
' expect: True True False
