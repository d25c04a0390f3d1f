'#Language "OVB-COM"
' Bytes and encodings: a hex dump, a checksum and a xor scrambler over Byte arrays, Base64 of texts and of byte
' arrays, a password round trip, UTF-8 and ANSI byte strings, and the byte forms of the string routines.
Option Explicit

Function HexDump(b() As Byte) As String
    Dim i As Long, out As String
    For i = LBound(b) To UBound(b)
        out = out & Right$("0" & Hex$(b(i)), 2)
        If i < UBound(b) Then out = out & " "
    Next
    HexDump = out
End Function

Function Checksum(b() As Byte) As Long
    Dim i As Long, sum As Long
    For i = LBound(b) To UBound(b)
        sum = (sum * 31 + b(i)) Mod 65521
    Next
    Checksum = sum
End Function

Sub Scramble(b() As Byte, ByVal key As String)
    Dim i As Long, k() As Byte
    k = StrConv(key, vbFromUnicode)
    For i = LBound(b) To UBound(b)
        b(i) = b(i) Xor k(i Mod (UBound(k) + 1))
    Next
End Sub

Sub Main
    Dim b() As Byte, s As String
    b = StrConv("Hello, World", vbFromUnicode)
    Debug.Print LBound(b); UBound(b); " "; HexDump(b); " "; Checksum(b)
    Scramble b, "key"
    Debug.Print HexDump(b)
    Scramble b, "key"
    Debug.Print StrConv(b, vbUnicode); " "; Checksum(b)

    b = "AB"
    Debug.Print UBound(b); " "; HexDump(b); " "; LenB("AB"); Len("AB")
    ReDim b(2)
    b(0) = 72: b(1) = 105: b(2) = 33
    s = StrConv(b, vbUnicode)
    Debug.Print s; " "; Len(s)
    ReDim Preserve b(4)
    Debug.Print HexDump(b)

    Debug.Print Encode64("Man"); " "; Encode64("Ma"); " "; Encode64("M"); " "; Encode64(""); "|"; Decode64("TWFu"); " "; Decode64("TQ==XYZ"); " "; Decode64("T W" & vbCrLf & "Fu")
    Dim long57 As String, enc As String
    long57 = String$(57, "x")
    enc = Encode64(long57 & "yz")
    Debug.Print Len(enc); InStr(enc, vbCrLf); " "; Mid$(enc, 79); " "; Decode64(enc) = long57 & "yz"
    b = StrConv("binary", vbFromUnicode)
    enc = Encode64B(b)
    Debug.Print enc; " "; HexDump(Decode64B(enc)); " "; StrConv(Decode64B(enc), vbUnicode)

    Dim secret As String, back As String
    secret = Encrypt64("meet at noon", "pa55word")
    back = Decrypt64(secret, "pa55word")
    Debug.Print back; " "; Len(Decode64(secret)); " "; secret <> Encode64("meet at noon"); " "; Decrypt64(secret, "wrong") <> back; " "; Encrypt64("", "pw") = ""

    Dim u As String
    u = StrConv("caf" & ChrW(233) & " " & ChrW(8364), 256)
    b = u
    Debug.Print LenB(u); " "; HexDump(b); " "; StrConv(u, 512) = "caf" & ChrW(233) & " " & ChrW(8364)
    ' A surrogate without its partner is encoded as it stands; one at the very end has nothing to join and is dropped.
    u = StrConv(ChrW(56320) & "x" & ChrW(55357), 256)
    b = u
    Debug.Print HexDump(b); " "; StrConv(u, 512) = ChrW(56320) & "x"
    s = StrConv("abc", vbFromUnicode)
    Debug.Print LenB(s); Len(s); AscB(s); AscB(MidB(s, 2, 1)); InStrB(s, ChrB(99)); LenB(LeftB(s, 2)); StrConv(RightB(s, 2), vbUnicode)
    Debug.Print LenB("abc"); InStrB("abc", "b"); AscB("A"); LenB(ChrB(65)); AscW(ChrB(65) & ChrB(0)); StrConv(ChrB(104) & ChrB(105), vbUnicode)
End Sub
' expect:  0 11 48 65 6C 6C 6F 2C 20 57 6F 72 6C 64  24837
' expect: 23 00 15 07 0A 55 4B 32 16 19 09 1D
' expect: Hello, World  24837
' expect:  3 41 00 42 00  4 2
' expect: Hi!  3
' expect: 48 69 21 00 00
' expect: TWFu TWE= TQ== |Man M Man
' expect:  82 77 eXo= True
' expect: YmluYXJ5 62 69 6E 61 72 79 binary
' expect: meet at noon  12 True True True
' expect:  9 63 61 66 C3 A9 20 E2 82 AC True
' expect: ED B0 80 78 True
' expect:  3 1 97 98 3 2bc
' expect:  6 3 65 1 65hi
