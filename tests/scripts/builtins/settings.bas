'#Language "OVB-COM"
Sub Main
    Dim section As String, table
    section = "Run " & CStr(Timer)
    SaveSetting "Orvalex Basic tests", section, "width", 12
    Debug.Print GetSetting("..\VB and VBA Program Settings\Orvalex Basic tests", section, "width") & "|" ' expect: 12|
    Debug.Print GetSetting("Orvalex Basic tests", section, "height", 7) ' expect: 7

    SaveSetting "Orvalex Basic tests", section, "zoom", ""
    table = GetAllSettings("Orvalex Basic tests", section)
    Debug.Print Join(Array(table(0, 0), table(0, 1), table(1, 0), table(1, 1), UBound(table)), "|") ' expect: width|12|zoom||1
    DeleteSetting "Orvalex Basic tests", section
    Debug.Print CStr(IsEmpty(GetAllSettings("Orvalex Basic tests", section))) ' expect: True
    SaveSetting "Orvalex Basic tests", section, "", 1 ' error: (10620)
End Sub
