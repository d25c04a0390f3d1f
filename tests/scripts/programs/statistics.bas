'#Language "OVB-COM"
' A statistics module used from another: ParamArray lists flattened through nested Variant arrays, numeric texts
' and Booleans counted, Null and Empty skipped, insertion sort, median and sample deviation.
'#Uses "statlib.bas"
Sub Main
    Dim data As Variant
    data = Array(4, "8", Null, 15, Empty, "n/a", 16, Array(23, 42.5), True)
    Debug.Print Count(data); Count(); Count(1, Array(2, Array(3, "x")))
    Debug.Print Median(data); Median(3, 1, 2); Median(4, 1, 3, 2); IsNull(Median("a", Null))
    Debug.Print Format(StdDev(2, 4, 4, 4, 5, 5, 7, 9), "0.0000"); IsNull(StdDev(1)); Format(StdDev(data), "0.000")
End Sub
' expect:  7 0 3
' expect:  15 2 2.5True
' expect: 2.1381True14.413
