'#Reference {420B2830-E718-11CF-893D-00A0C9054228}#9.a#409#x#y#Scr more
' Version 9.10 does not exist, so the installed one is taken.
Sub Main
    Dim d As New Scr.Dictionary, mode As IOMode
    d.Add "k", 5
    mode = IOMode.ForWriting
    Debug.Print Scr.ForAppending & "," & ForReading & "," & mode & "," & Scr.IOMode.ForAppending & "," & d("k")
End Sub
' expect: 8,1,2,8,5
