'#Language "OVB-COM"
Public FragileRefuse As Boolean
