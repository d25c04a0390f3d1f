'#Language "OVB-COM"
'#Uses "plain_made.cls"
' What the objects of new_objects.bas look at: the variable that they are made into, and how they are to begin and end.
Public Slot As PlainMade
Public Quiet As Boolean
Public StartRefused As Boolean
Public StartCount As Long
