'#Reference {F5078F18-C551-11D3-89B9-0000F81FE221}#3.0#0#msxml3.dll#Microsoft XML, v3.0
' childNodes belongs to the base interface of documents and elements, and takes no index of its own.
Sub Main
    Dim doc As New DOMDocument30, element As IXMLDOMElement, node As IXMLDOMNode
    doc.loadXML "<r><i id='x'>one</i><i id='y'>two</i></r>"
    Debug.Print doc.childNodes(0).nodeName & doc.documentElement.childNodes(1).Text
    For Each element In doc.selectNodes("//i")
        Set node = element
        Debug.Print element.getAttribute("id") & (TypeOf node Is IXMLDOMElement) & (TypeOf node Is IXMLDOMAttribute)
    Next
End Sub
' expect: rtwo
' expect: xTrueFalse
' expect: yTrueFalse
