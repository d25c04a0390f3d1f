'#Language "OVB.NET"
' Counters of every integer type run into the top and the bottom of their range, without Step and with a Step of
' either sign. Each line shows how often the body ran, the counter afterwards and the error that ended the loop, if
' any: going past the range is an Overflow that leaves the counter as it was. The Step is stored in the counter's
' type, so an unsigned counter cannot take a negative one.

Function CountSByte(ByVal first As SByte, ByVal last As SByte, Optional ByVal stepBy As Long = 0) As String
    Dim counter As SByte, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Function CountByte(ByVal first As Byte, ByVal last As Byte, Optional ByVal stepBy As Long = 0) As String
    Dim counter As Byte, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Function CountShort(ByVal first As Short, ByVal last As Short, Optional ByVal stepBy As Long = 0) As String
    Dim counter As Short, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Function CountUShort(ByVal first As UShort, ByVal last As UShort, Optional ByVal stepBy As Long = 0) As String
    Dim counter As UShort, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Function CountInteger(ByVal first As Integer, ByVal last As Integer, Optional ByVal stepBy As Long = 0) As String
    Dim counter As Integer, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Function CountUInteger(ByVal first As UInteger, ByVal last As UInteger, Optional ByVal stepBy As Long = 0) As String
    Dim counter As UInteger, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Function CountLong(ByVal first As Long, ByVal last As Long, Optional ByVal stepBy As Long = 0) As String
    Dim counter As Long, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Function CountULong(ByVal first As ULong, ByVal last As ULong, Optional ByVal stepBy As Long = 0) As String
    Dim counter As ULong, count As Integer
    Try
        If stepBy = 0 Then
            For counter = first To last
                count += 1
            Next
        Else
            For counter = first To last Step stepBy
                count += 1
            Next
        End If
        Return count & " " & counter
    Catch
        Return count & " " & counter & " " & Err.Number
    End Try
End Function

Sub Main
    Debug.Print(CountSByte(SByte.MaxValue - CSByte(2), SByte.MaxValue))                 ' expect: 3 127 10062
    Debug.Print(CountSByte(SByte.MaxValue - CSByte(2), SByte.MaxValue - CSByte(1)))     ' expect: 2 127
    Debug.Print(CountSByte(SByte.MaxValue - CSByte(3), SByte.MaxValue, 2))              ' expect: 2 126 10062
    Debug.Print(CountSByte(SByte.MaxValue - CSByte(4), SByte.MaxValue - CSByte(2), 2))  ' expect: 2 127
    Debug.Print(CountSByte(SByte.MinValue + CSByte(2), SByte.MinValue, -1))             ' expect: 3 -128 10062
    Debug.Print(CountSByte(SByte.MinValue + CSByte(2), SByte.MinValue + CSByte(1), -1)) ' expect: 2 -128
    Debug.Print(CountSByte(SByte.MinValue + CSByte(3), SByte.MinValue, -2))             ' expect: 2 -127 10062
    Debug.Print(CountSByte(SByte.MinValue + CSByte(4), SByte.MinValue + CSByte(2), -2)) ' expect: 2 -128
    Debug.Print(CountByte(Byte.MaxValue - CByte(2), Byte.MaxValue))               ' expect: 3 255 10062
    Debug.Print(CountByte(Byte.MaxValue - CByte(2), Byte.MaxValue - CByte(1)))    ' expect: 2 255
    Debug.Print(CountByte(Byte.MaxValue - CByte(3), Byte.MaxValue, 2))            ' expect: 2 254 10062
    Debug.Print(CountByte(Byte.MaxValue - CByte(4), Byte.MaxValue - CByte(2), 2)) ' expect: 2 255
    Debug.Print(CountByte(Byte.MinValue + CByte(2), Byte.MinValue, -1))           ' expect: 0 2 10062
    Debug.Print(CountShort(Short.MaxValue - CShort(2), Short.MaxValue))                 ' expect: 3 32767 10062
    Debug.Print(CountShort(Short.MaxValue - CShort(2), Short.MaxValue - CShort(1)))     ' expect: 2 32767
    Debug.Print(CountShort(Short.MaxValue - CShort(3), Short.MaxValue, 2))              ' expect: 2 32766 10062
    Debug.Print(CountShort(Short.MaxValue - CShort(4), Short.MaxValue - CShort(2), 2))  ' expect: 2 32767
    Debug.Print(CountShort(Short.MinValue + CShort(2), Short.MinValue, -1))             ' expect: 3 -32768 10062
    Debug.Print(CountShort(Short.MinValue + CShort(2), Short.MinValue + CShort(1), -1)) ' expect: 2 -32768
    Debug.Print(CountShort(Short.MinValue + CShort(3), Short.MinValue, -2))             ' expect: 2 -32767 10062
    Debug.Print(CountShort(Short.MinValue + CShort(4), Short.MinValue + CShort(2), -2)) ' expect: 2 -32768
    Debug.Print(CountUShort(UShort.MaxValue - CUShort(2), UShort.MaxValue))                 ' expect: 3 65535 10062
    Debug.Print(CountUShort(UShort.MaxValue - CUShort(2), UShort.MaxValue - CUShort(1)))    ' expect: 2 65535
    Debug.Print(CountUShort(UShort.MaxValue - CUShort(3), UShort.MaxValue, 2))              ' expect: 2 65534 10062
    Debug.Print(CountUShort(UShort.MaxValue - CUShort(4), UShort.MaxValue - CUShort(2), 2)) ' expect: 2 65535
    Debug.Print(CountUShort(UShort.MinValue + CUShort(2), UShort.MinValue, -1))             ' expect: 0 2 10062
    Debug.Print(CountInteger(Integer.MaxValue - CInt(2), Integer.MaxValue))               ' expect: 3 2147483647 10062
    Debug.Print(CountInteger(Integer.MaxValue - CInt(2), Integer.MaxValue - CInt(1)))     ' expect: 2 2147483647
    Debug.Print(CountInteger(Integer.MaxValue - CInt(3), Integer.MaxValue, 2))            ' expect: 2 2147483646 10062
    Debug.Print(CountInteger(Integer.MaxValue - CInt(4), Integer.MaxValue - CInt(2), 2))  ' expect: 2 2147483647
    Debug.Print(CountInteger(Integer.MinValue + CInt(2), Integer.MinValue, -1))           ' expect: 3 -2147483648 10062
    Debug.Print(CountInteger(Integer.MinValue + CInt(2), Integer.MinValue + CInt(1), -1)) ' expect: 2 -2147483648
    Debug.Print(CountInteger(Integer.MinValue + CInt(3), Integer.MinValue, -2))           ' expect: 2 -2147483647 10062
    Debug.Print(CountInteger(Integer.MinValue + CInt(4), Integer.MinValue + CInt(2), -2)) ' expect: 2 -2147483648
    Debug.Print(CountUInteger(UInteger.MaxValue - CUInt(2), UInteger.MaxValue))               ' expect: 3 4294967295 10062
    Debug.Print(CountUInteger(UInteger.MaxValue - CUInt(2), UInteger.MaxValue - CUInt(1)))    ' expect: 2 4294967295
    Debug.Print(CountUInteger(UInteger.MaxValue - CUInt(3), UInteger.MaxValue, 2))            ' expect: 2 4294967294 10062
    Debug.Print(CountUInteger(UInteger.MaxValue - CUInt(4), UInteger.MaxValue - CUInt(2), 2)) ' expect: 2 4294967295
    Debug.Print(CountUInteger(UInteger.MinValue + CUInt(2), UInteger.MinValue, -1))           ' expect: 0 2 10062
    Debug.Print(CountLong(Long.MaxValue - CLng(2), Long.MaxValue))               ' expect: 3 9223372036854775807 10062
    Debug.Print(CountLong(Long.MaxValue - CLng(2), Long.MaxValue - CLng(1)))     ' expect: 2 9223372036854775807
    Debug.Print(CountLong(Long.MaxValue - CLng(3), Long.MaxValue, 2))            ' expect: 2 9223372036854775806 10062
    Debug.Print(CountLong(Long.MaxValue - CLng(4), Long.MaxValue - CLng(2), 2))  ' expect: 2 9223372036854775807
    Debug.Print(CountLong(Long.MinValue + CLng(2), Long.MinValue, -1))           ' expect: 3 -9223372036854775808 10062
    Debug.Print(CountLong(Long.MinValue + CLng(2), Long.MinValue + CLng(1), -1)) ' expect: 2 -9223372036854775808
    Debug.Print(CountLong(Long.MinValue + CLng(3), Long.MinValue, -2))           ' expect: 2 -9223372036854775807 10062
    Debug.Print(CountLong(Long.MinValue + CLng(4), Long.MinValue + CLng(2), -2)) ' expect: 2 -9223372036854775808
    Debug.Print(CountULong(ULong.MaxValue - CULng(2), ULong.MaxValue))               ' expect: 3 18446744073709551615 10062
    Debug.Print(CountULong(ULong.MaxValue - CULng(2), ULong.MaxValue - CULng(1)))    ' expect: 2 18446744073709551615
    Debug.Print(CountULong(ULong.MaxValue - CULng(3), ULong.MaxValue, 2))            ' expect: 2 18446744073709551614 10062
    Debug.Print(CountULong(ULong.MaxValue - CULng(4), ULong.MaxValue - CULng(2), 2)) ' expect: 2 18446744073709551615
    Debug.Print(CountULong(ULong.MinValue + CULng(2), ULong.MinValue, -1))           ' expect: 0 2 10062
End Sub
