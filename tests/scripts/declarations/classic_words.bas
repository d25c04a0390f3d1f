' Words that the later dialects reserve are ordinary names in the classic setting.
Sub Main
    Dim Return, Decimal, Try
    Return = "a": Decimal = "b": Try = "c"
    Debug.Print Return & Decimal & Try      ' expect: abc
End Sub
