'#Language "OVB.NET"
'#Uses "resource.cls"
Sub Main
    Dim o As Object = "12"
    Debug.Print(CStr(CType(o, Integer) + 1))                                ' expect: 13
    Debug.Print((TypeOf o Is String) & " " & (TypeOf o Is Integer))         ' expect: True False
    Debug.Print(o.GetType().FullName & " " & GetType(Integer).Name)         ' expect: System.String Int32
    Debug.Print(CStr(o.GetType() Is GetType(String)))                       ' expect: True
    Debug.Print(CStr(TryCast(o, Exception) Is Nothing))                     ' expect: True

    o = New OverflowException("big")
    Debug.Print(DirectCast(o, ArithmeticException).Message)                 ' expect: big
    Debug.Print((TypeOf o Is Exception) & " " & (TypeOf o Is FormatException)) ' expect: True False

    o = New Resource
    Debug.Print(TypeName(o) & " " & (TypeOf o Is Resource) & " " & (TypeOf o Is IDisposable)) ' expect: Resource True True
    Dim typed As Resource = CType(o, Resource)
    typed.Name = "one"
    Debug.Print(o.Name & " " & (o Is typed))                                ' expect: one True
    CallByName(o, "Name", vbLet, "two")
    Debug.Print(typed.Name)                                                 ' expect: two

    Dim text As Object = "abc"
    Debug.Print(CallByName(text, "Length", vbGet) & Eval("text.ToUpper()"))     ' expect: 3ABC

    Dim wide As Int64 = Integer.MaxValue
    Debug.Print(CStr(wide + 1))                                             ' expect: 2147483648
    Dim wrong As Exception = DirectCast(o, Exception)                       ' error: (10080)
End Sub
