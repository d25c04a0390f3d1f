'#Language "OVB-COM"
' 80000 wraps to a number larger than 8000, so watching the digits add up does not notice.
Sub Main
    Debug.Print 80000%                  ' error: (10062) Overflow.
End Sub
