'#Language "OVB-COM"
' A UserDialog with every kind of item, and a dialog function that keeps the total up to date.
Option Explicit

Dim Pizzas() As String
Dim Toppings() As String
Dim Times() As String
Dim Streets() As String

Sub Main
    Pizzas = Split("Margherita,Marinara,Funghi,Diavola,Quattro formaggi", ",")
    Toppings = Split("Olives,Basil,Capers,Rocket,Anchovies", ",")
    Times = Split("As soon as possible,In an hour,This evening", ",")
    Streets = Split("Harbour Road,Mill Lane,Station Square", ",")

    Begin Dialog UserDialog 640, 290, "Order a pizza", .OrderEvents
        Picture 16, 10, 64, 40, MacroDir & "\pizza.bmp", 0
        Text 96, 14, 50, 14, "&Name"
        TextBox 150, 12, 230, 18, .Customer
        Text 96, 40, 50, 14, "&When"
        DropListBox 150, 37, 230, 80, Times(), .Delivery

        Text 16, 68, 170, 14, "&Pizza"
        ListBox 16, 84, 170, 80, Pizzas(), .Pizza
        Text 210, 68, 170, 14, "&Extra toppings"
        MultiListBox 210, 84, 170, 80, Toppings(), .Extras, 2
        Text 404, 68, 220, 14, "&Deliver to"
        ComboBox 404, 84, 220, 80, Streets(), .Street

        GroupBox 16, 172, 170, 72, "Size"
        OptionGroup .Size
            OptionButton 32, 188, 140, 14, "&Small"
            OptionButton 32, 205, 140, 14, "&Medium"
            OptionButton 32, 222, 140, 14, "&Large"
        Text 210, 172, 170, 14, "&Remarks"
        TextBox 210, 188, 414, 55, .Remarks, 1
        CheckBox 404, 14, 220, 14, "Cut into sli&ces", .Sliced
        Text 404, 40, 220, 14, "", .Total

        PushButton 16, 258, 130, 22, "No e&xtras", .NoExtras
        OKButton 408, 258, 100, 22
        CancelButton 524, 258, 100, 22
    End Dialog

    Dim order As UserDialog
    order.Customer = "Ada"
    order.Pizza = 2
    order.Extras = Array(0, 1)
    order.Street = Streets(1)
    order.Size = 1
    order.Sliced = 1
    order.Remarks = "Please ring twice."
    If Dialog(order, -1) Then Debug.Print order.Customer & " gets a " & Pizzas(order.Pizza) & " at " & order.Street & "."
End Sub

Function OrderEvents(item As String, action As Integer, value As Long) As Boolean
    Const Opening = 1, Clicked = 2
    If action = Clicked And item = "NoExtras" Then
        DlgValue "Extras", Empty
        OrderEvents = True ' keeps the dialog open
    End If
    If action = Opening Or action = Clicked Then
        DlgText "Total", "Total: " & Format(7 + 2 * DlgValue("Size") + 0.75 * (UBound(DlgValue("Extras")) + 1), "0.00")
    End If
End Function
