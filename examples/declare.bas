'#Language "OVB-COM"
' Asks Windows about this computer through Declare: text buffers, records, 64-bit counters and error codes.
Option Explicit

Type SystemTime
    Year As Integer
    Month As Integer
    DayOfWeek As Integer
    Day As Integer
    Hour As Integer
    Minute As Integer
    Second As Integer
    Milliseconds As Integer
End Type

Type MemoryStatus
    Length As Long
    LoadPercent As Long
    TotalPhysical As Huge_
    FreePhysical As Huge_
    Others(1 To 5) As Huge_
End Type

' kernel32 has no function of exactly these two names, so their W forms are bound and get Unicode strings.
Declare Function GetComputerName Lib "kernel32" (ByVal buffer As String, size As Long) As Boolean
Declare Function GetFileAttributes Lib "kernel32" (ByVal path As String) As Long
' A name that is found as it stands gets ANSI strings.
Declare Function WindowsFolder Lib "kernel32" Alias "GetWindowsDirectoryA" (ByVal buffer As String, ByVal size As Long) As Long

Declare Sub GetSystemTime Lib "kernel32" (moment As SystemTime)
Declare Function GlobalMemoryStatusEx Lib "kernel32" (status As MemoryStatus) As Boolean
Declare Sub QueryPerformanceCounter Lib "kernel32" (ticks As Huge_)
Declare Sub QueryPerformanceFrequency Lib "kernel32" (ticksPerSecond As Huge_)
Declare Sub Sleep Lib "kernel32" (ByVal milliseconds As Long)

Const InvalidAttributes = -1
Const Megabyte = 1048576

Sub Main
    Debug.Print "Computer:  " & ComputerName()
    Debug.Print "Windows:   " & WindowsPath()
    Debug.Print "Time, UTC: " & Format(UniversalTime(), "yyyy-mm-dd hh:nn:ss")

    Dim memory As MemoryStatus
    memory.Length = LenB(memory)
    If GlobalMemoryStatusEx(memory) Then
        Debug.Print "Memory:    " & (memory.FreePhysical \ Megabyte) & " of " & (memory.TotalPhysical \ Megabyte) & " MB free"
    End If

    Debug.Print "A pause of 50 ms took " & Format(TimedPause(50), "0.0") & " ms."

    If GetFileAttributes(WindowsPath() & "\no such file") = InvalidAttributes Then
        Debug.Print "Asking for a missing file gives system error " & Err.LastDllError & "."
    End If
End Sub

' A ByVal String is a buffer that the function may fill: make it long enough first.
Function ComputerName() As String
    Dim buffer As String, size As Long
    size = 256
    buffer = Space(size)
    If GetComputerName(buffer, size) Then ComputerName = Left(buffer, size)
End Function

Function WindowsPath() As String
    Dim buffer As String * 260, length As Long
    length = WindowsFolder(buffer, Len(buffer))
    WindowsPath = Left(buffer, length)
End Function

Function UniversalTime() As Date
    Dim moment As SystemTime
    GetSystemTime moment
    With moment
        UniversalTime = DateSerial(.Year, .Month, .Day) + TimeSerial(.Hour, .Minute, .Second)
    End With
End Function

' In milliseconds.
Function TimedPause(ByVal milliseconds As Long) As Double
    Dim before As Huge_, after As Huge_, ticksPerSecond As Huge_
    QueryPerformanceFrequency ticksPerSecond
    QueryPerformanceCounter before
    Sleep milliseconds
    QueryPerformanceCounter after
    TimedPause = (after - before) * 1000 / ticksPerSecond
End Function
