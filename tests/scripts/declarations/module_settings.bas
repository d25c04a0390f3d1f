'#Language "OVB-COM"
Option Private Module
Option Base 1
Option Compare Text
Option Strict On ' means nothing
DefInt A-C, x
DefStr S
#Region "Data"
Dim grid(2 To 3, 5), b, d, x, s
Public fixed As String * 3
Private Const Half = 0.5, Label$ = "one", Small As Byte = 2 * 100
#End Region

Sub Main
    Debug.Print LBound(grid, 1) & " " & LBound(grid, 2) & " " & UBound(grid, 2)   ' expect: 2 1 5
    Debug.Print TypeName(b) & " " & TypeName(d) & " " & TypeName(x)               ' expect: Integer Empty Integer
    Debug.Print TypeName(s) & " " & Len(fixed)                                    ' expect: String 3
    Debug.Print TypeName(Half) & " " & TypeName(Small) & " " & Label              ' expect: Double Byte one
    Debug.Print CStr("A" = "a")                                                   ' expect: True

    ' Undeclared names follow their first letter or their type character.
    Debug.Print TypeName(count) & " " & TypeName(total#)                          ' expect: Integer Double
End Sub

' After the first procedure this is only a comment.
'#Language "OVB.NET"
