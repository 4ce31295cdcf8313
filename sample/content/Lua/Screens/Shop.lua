-- The merchant's wares, on the ring list that drags drive, in two rows that scroll sideways.

local Dialog = require("Screens.Dialog")
local Goods = require("Screens.Goods")
local Purse = require("Screens.Purse")

local AFFORDABLE, TOO_DEAR = Color(0.91, 0.77, 0.47), Color(0.95, 0.42, 0.42)

-- In long strides through the goods, so that the rarities are mixed.
local wares = {}
for index = 1, #Goods.all do wares[index] = Goods.all[(index - 1) * 23 % #Goods.all + 1] end

local view, chosen
local cards -- the ware that each card shows

local function ShowState(card, ware)
    Dialog.SetText(card, "Price", Purse.Format(ware.price), ware.price <= Purse.gold and AFFORDABLE or TOO_DEAR)
    card:FindChild("Highlight"):SetActive(ware == chosen)
end

local function FillCard(card, index)
    local ware = wares[index]
    cards[card] = ware
    Dialog.Find(card, "Glow", "Sprite").color = ware.rarity.color * Color(1, 1, 1, 0.55)
    Dialog.SetIcon(card, "Icon", ware.icon)
    Dialog.SetText(card, "Name", ware.name, ware.rarity.color)
    ShowState(card, ware)
end

-- The list's own `UpdateItem` would also move the view to the start of a column.
local function Refresh()
    for card, ware in pairs(cards) do ShowState(card, ware) end
    Dialog.SetText(view, "Story", ("[E9C478]%s.[-] %s"):format(chosen.name, chosen.story))
    Dialog.Find(view, "Buy", "Button").interactable = chosen.price <= Purse.gold
end

local function Choose(index)
    chosen = wares[index]
    Refresh()
end

local function Buy()
    Purse.Add(-chosen.price)
    table.insert(Goods.carried, 1, {good = chosen, count = 1})
    Refresh()
    print("Shop: bought " .. chosen.name)
end

return Dialog.Screen("Shop", "Merchant", function(body)
    view, cards = body, {}
    Choose(1)
    Dialog.Find(view, "View/List", "UIScrollViewExEx"):SetData(nil, #wares, 0, Dialog.TappableItems(FillCard, Choose))
    Dialog.OnClick(view, "Buy", Buy)
end)
